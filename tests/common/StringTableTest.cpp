/*
 * Checks the lookup of texts by number in English and French, and then the table file they are
 * kept in. The language is the global LangIndex: a test sets it and calls the lookup again, which
 * reads French under the number plus 10000. Scripted dialogs collect the prompts raised for a
 * missing text or language. The last test needs none of this state and reads strings.tsv line by
 * line from the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/DialogScript.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace common;

class StringTableTest : public ::testing::Test {
 protected:
  // The language and the captions are globals. Resetting before and after keeps a test that ends
  // in French from changing the next one, which expects to start in English.
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(StringTableTest, FrenchTextIsLookedUpUnderTenThousandMore) {
  EXPECT_EQ(GetResString(1082), "&Okay");
  LangIndex = 1;
  EXPECT_EQ(GetResString(1082), "&Valider");
  EXPECT_EQ(GetResString("1082"), "&Valider");
  // A fractional number is rounded, not cut: 1081.6 becomes 1082.
  EXPECT_EQ(GetResString(1081.6), "&Valider");
}

TEST_F(StringTableTest, MissingTextIsReportedAndEmpty) {
  testsupport::ScriptedDialogs dialogs;
  EXPECT_EQ(GetResString(9999), "");
  LangIndex = 1;
  EXPECT_EQ(GetResString(9999), "");
  ASSERT_EQ(dialogs.Prompts().size(), 2u);
  EXPECT_EQ(dialogs.Prompts()[0], "Resource File Missing Res # 9999 Please Add!!");
  // The prompt names the number really looked up, in French 9999 + 10000 = 19999.
  EXPECT_EQ(dialogs.Prompts()[1], "Resource File Missing Res # 19999 Please Add!!");
}

TEST_F(StringTableTest, MissingTextInSelfTestIsLoggedNotShown) {
  testsupport::ScriptedDialogs dialogs;
  // In this mode the message goes to DialogLog, marked [MsgBox] and closed with a line end, and no
  // prompt is raised.
  selftest::SelfTestMode = true;
  EXPECT_EQ(GetResString(9999), "");
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(selftest::DialogLog, "[MsgBox] Resource File Missing Res # 9999 Please Add!!\r\n");
  selftest::ResetState();
}

TEST_F(StringTableTest, CheckLanguageFallsBackToEnglishForGerman) {
  testsupport::ScriptedDialogs dialogs;
  LangIndex = 2;
  LangList = "012";
  // A refused language changes more than the return value: LangIndex goes back to 0, its digit
  // leaves LangList, and the fallback is written to the settings.
  EXPECT_FALSE(CheckLanguage(1000));
  EXPECT_EQ(LangIndex, 0);
  EXPECT_EQ(LangList, "01");
  EXPECT_EQ(platform::GetSetting(kProgramTitle, "Settings", "Language"), "0");
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dialogs.Prompts()[0], "Requested Language Not Yet Available");

  // French is accepted without a word, so the prompt count stays at 1.
  LangIndex = 1;
  EXPECT_TRUE(CheckLanguage(1000));
  EXPECT_EQ(dialogs.Prompts().size(), 1u);
}

TEST_F(StringTableTest, ButtonCaptionsFollowTheLanguage) {
  LoadButtonCaptions();
  EXPECT_EQ(CapOkay, "&Okay");
  EXPECT_EQ(CapIgnore, "&Ignore");
  LangIndex = 1;
  // The captions are filled for the language set at the time of the call, so they are loaded again
  // after the change.
  LoadButtonCaptions();
  EXPECT_EQ(CapYes, "&Oui");
  EXPECT_EQ(CapNo, "&Non");
}

// E7 is c with cedilla in Windows-1252, one byte where UTF-8 would use two.
TEST_F(StringTableTest, TextsAreWindows1252InMemory) {
  LangIndex = 1;
  // clang-format off
  EXPECT_EQ(GetResString(1167), "Fran\xE7" "ais");
  // clang-format on
}

// The table file itself: every English text has its French twin, no number twice.
TEST(StringTableFile, EveryTextHasItsFrenchTwinAndNoDuplicates) {
  // Binary mode keeps line ends as they are in the file. The source tree must be present when the
  // test runs.
  std::ifstream in(std::string(TRIV_SOURCE_DIR) + "/src/resources/strings.tsv", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::string line;
  std::set<int> seen;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Left in place, the carriage return would become part of the French text and make an empty
    // one look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string number, english, french;
    ASSERT_TRUE(std::getline(fields, number, '\t')) << "line " << lineNo;
    ASSERT_TRUE(std::getline(fields, english, '\t')) << "line " << lineNo << ": " << line;
    ASSERT_TRUE(std::getline(fields, french)) << "line " << lineNo << ": no French for " << number;
    std::string extra;
    EXPECT_FALSE(std::getline(fields, extra)) << "line " << lineNo << ": extra field";
    // atoi gives 0 for a text that is no number, so such a line fails the range check below.
    int n = std::atoi(number.c_str());
    EXPECT_GE(n, 1000) << "line " << lineNo;
    // From 10000 on, an English number could meet a French one: 11000 is where the French text of
    // 1000 is looked up.
    EXPECT_LT(n, 10000) << "line " << lineNo;
    EXPECT_TRUE(seen.insert(n).second) << "number " << n << " twice (line " << lineNo << ")";
    EXPECT_FALSE(english.empty()) << "number " << n;
    EXPECT_FALSE(french.empty()) << "number " << n << " has no French text";
  }
  // A nearly empty file would pass the loop with almost nothing checked.
  EXPECT_GT(seen.size(), 20u);
}
