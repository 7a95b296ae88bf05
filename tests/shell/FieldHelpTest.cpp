// Field help texts: the wrapping rules and the table loaded at start-up.
#include <gtest/gtest.h>

#include <vector>

#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "shell/FieldHelp.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// Cuts a text at each CR LF and returns the pieces without the breaks. There is one piece more
// than there are breaks, so an empty text gives one empty line, and "a\r\n" gives "a" and an empty
// line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find("\r\n", from);
    // With no further break the length is npos, so the last piece takes the rest of the text.
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return lines;
    from = at + 2;
  }
}

class FieldHelp : public ::testing::Test {
 protected:
  // The help table and the language index are global, so they are reset before and after a test to
  // keep one test's language or loaded table out of the next.
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(FieldHelp, WordWrapLineBreaksAtBlanks) {
  // A word as long as the width still fits, so no break is added.
  const std::string exact(31, 'x');
  EXPECT_EQ(shell::WordWrapLine(exact, 31), exact);
  // 9 + 1 + 22 makes 32 characters, one over the width. The break takes the place of the blank, so
  // neither line keeps it.
  const std::string blankAt10 = std::string(9, 'a') + " " + std::string(22, 'b');
  EXPECT_EQ(shell::WordWrapLine(blankAt10, 31),
            std::string(9, 'a') + "\r\n" + std::string(22, 'b'));
  // "one two " fills the 8 characters and the second blank is the ninth. The break replaces that
  // ninth character, which is why the first blank stays at the end of the line.
  EXPECT_EQ(shell::WordWrapLine("one two  three", 8), "one two \r\nthree")
      << "two blanks together: the line keeps one, the next starts after both";
}

TEST_F(FieldHelp, AWordLongerThanTheLineIsCutAtTheWidth) {
  // 70 characters at width 31 give pieces of 31, 31 and 8, with nothing lost at the cuts.
  const std::string word(70, 'W');
  EXPECT_EQ(shell::WordWrapLine(word, 31),
            std::string(31, 'W') + "\r\n" + std::string(31, 'W') + "\r\n" + std::string(8, 'W'));
  // The blank after "go" is the only one within reach of the first line, so that line ends early.
  // The 40 letters then make four full lines of 10, and the blank after them is used up by the
  // break before "end".
  EXPECT_EQ(shell::WordWrapLine("go " + std::string(40, 'Z') + " end", 10),
            "go\r\n" + std::string(10, 'Z') + "\r\n" + std::string(10, 'Z') + "\r\n" +
                std::string(10, 'Z') + "\r\n" + std::string(10, 'Z') + "\r\nend");
}

TEST_F(FieldHelp, WrapTextBreaksAtMarkers) {
  // A width of 0 turns wrapping off, and only the markers break the text.
  EXPECT_EQ(shell::WrapText("no marker here", 0), "no marker here");
  EXPECT_EQ(shell::WrapText("first<CR>second part", 0), "first\r\nsecond part");
  // A marker at the very start gives an empty first line, and two together give an empty line
  // between their neighbours.
  EXPECT_EQ(shell::WrapText("<CR>a<CR><CR>b", 0), "\r\na\r\n\r\nb");
  // Each part between markers is wrapped by itself: "alpha beta" has 10 characters and breaks at
  // its blank, while "gamma" fits in 6.
  EXPECT_EQ(shell::WrapText("alpha beta<CR>gamma", 6), "alpha\r\nbeta\r\ngamma");
}

TEST_F(FieldHelp, CodexHelpGivesOneLinePerMarkerPart) {
  const std::vector<std::string> lines =
      Lines(shell::WrapText(common::GetResString(1551), shell::kFieldHelpWidth));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "FIS form CCCnnnn.TD#");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 31u) << line;
}

TEST_F(FieldHelp, NameHelpWrapsIntoSixLinesBrokenAtBlanks) {
  const std::string text = common::GetResString(1501);
  const std::vector<std::string> lines = Lines(shell::WrapText(text, 31));
  ASSERT_EQ(lines.size(), 6u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 31u) << line;
    // Each break is put back as a single blank. A word cut at the width would gain a blank here,
    // and the comparison with the source text would fail.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "every break stands at a blank";
}

TEST_F(FieldHelp, TableHoldsEveryHelpNumberInEachLanguage) {
  for (int language : {0, 1}) {
    // Loading reads the language index, so it has to be set before the call.
    common::LangIndex = language;
    shell::LoadFieldHelpTexts();
    for (int i = 0; i < shell::kFieldHelpCount; ++i) {
      const std::string& slot = shell::FieldHelpTexts[i];
      ASSERT_EQ(slot.size(), 256u) << i;
      // A slot is filled up with blanks to 256 characters, which are taken off here. For a slot of
      // blanks alone the search gives npos, and npos + 1 wraps to 0, so the text comes out empty
      // and the next check reports it.
      const std::string text = slot.substr(0, slot.find_last_not_of(' ') + 1);
      EXPECT_FALSE(text.empty()) << i;
      // A text that fills the slot to its last character cannot be told from one that was cut, so
      // it counts as cut.
      EXPECT_LT(text.size(), 256u) << "help " << i << " was cut";
      for (const std::string& line : Lines(text)) EXPECT_LE(line.size(), 31u) << i;
    }
  }
  // Help numbers without a text of their own say so, without asking for the text.
  common::LangIndex = 0;
  shell::LoadFieldHelpTexts();
  // Slot 51 holds text 1551, the slot number plus 1500. The 22 characters are the 20 of the first
  // line and its CR LF.
  EXPECT_EQ(shell::FieldHelpTexts[51].substr(0, 22), "FIS form CCCnnnn.TD#\r\n");
  if (!common::HasResText(1502)) {
    EXPECT_EQ(shell::FieldHelpTexts[2], shell::FieldHelpTexts[0]);
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
  const std::string before = shell::FieldHelpTexts[1];
  shell::LoadFieldHelpTexts();
  EXPECT_EQ(shell::FieldHelpTexts[1], before) << "a reload gives the same table";
}

// A language changed after the table was built gives the help in the new language at once,
// whoever changed it; a table never built stays empty (no load behind the caller's back).
TEST_F(FieldHelp, HelpFollowsALanguageChangeAtOnce) {
  // Builds by hand what a slot should hold: the text wrapped at 31 and filled with blanks to 256.
  // It leaves the language index changed, so the test sets it again before going on.
  auto expected = [](int language) {
    common::LangIndex = language;
    std::string text = shell::WrapText(common::GetResString(1516), 31);
    text.resize(256, ' ');
    return text;
  };
  const std::string english = expected(0), french = expected(1);
  // Makes sure the second text really is French. If both languages gave the same text, the
  // comparisons below would prove nothing.
  ASSERT_EQ(french.substr(0, 12), "La nation du");
  common::LangIndex = 0;
  EXPECT_EQ(shell::FieldHelpText(16), "");
  shell::LoadFieldHelpTexts();
  EXPECT_EQ(shell::FieldHelpText(16), english);
  // Only the index changes here. No load is called, so the lookup itself has to notice the new
  // language.
  common::LangIndex = 1;
  EXPECT_EQ(shell::FieldHelpText(16), french);
  // Read straight from the table, so it depends on the lookup above having rebuilt it. Only the
  // first 10 characters are compared because the slot is wrapped and padded and the resource text
  // is not.
  EXPECT_EQ(shell::FieldHelpTexts[0].substr(0, 10), common::GetResString(1500).substr(0, 10))
      << "the whole table follows";
  common::LangIndex = 0;
  EXPECT_EQ(shell::FieldHelpText(16), english);
}

}  // namespace
