/*
 * Checks the question, input and list dialogs by looking at the view each one hands to its host,
 * without opening windows. A scripted host records the views and plays back queued answers, which
 * the dialog functions turn into button numbers, captions or typed text. In self-test mode the
 * host is bypassed: answers come from the script table, and unanswered prompts are logged and
 * counted. AskChoice is built on these pieces, so its tests also count the refusal boxes shown
 * between questions.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/KeyChecks.h"
#include "support/ScriptedDialogs.h"

using namespace common;
using dlgtest::ProgramEnded;

namespace {

class QueryBoxTest : public dlgtest::DialogLayerTest {};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// Visible buttons read from left to right as the window lays them out.
std::string Row(const QueryBoxView& v) {
  // Button 1 sits at index 0 and stands furthest right, next to Cancel, so the loop runs
  // downwards. Each button adds a blank but Cancel does not, so "&Okay " with its trailing blank
  // means there is no Cancel.
  std::string row;
  for (int i = 3; i >= 0; --i)
    if (v.buttonVisible[i]) row += v.buttons[i] + " ";
  if (v.cancelVisible) row += v.cancelCaption;
  return row;
}

}  // namespace

TEST_F(QueryBoxTest, ButtonStylesCancelCaptionsAndFocus) {
  // The captions given decide the cancel caption: a lone "&Yes" is paired with "&No", "&Retry"
  // with "&Abort" gets "&Ignore", and "&Okay" as second button gets none. A cancel caption passed
  // in overrides the pairing. The focus goes to the highest button with a caption, counted from 1,
  // or to 1 when none is given.
  struct Case {
    std::array<std::string, 4> captions;
    std::string cancel;
    std::string row;  // left to right
    int focus;
  } cases[] = {
      {{"&Yes", "", "", ""}, "", "&Yes &No", 1},
      {{"&Yes", "&No", "", ""}, "", "&No &Yes &Cancel", 2},
      {{"", "", "", ""}, "", "&Okay &Cancel", 1},
      {{"&Okay", "", "", ""}, "", "&Okay E&xit", 1},
      {{"&Retry", "&Abort", "", ""}, "", "&Abort &Retry &Ignore", 2},
      {{"&No", "", "", ""}, "", "&No &Yes", 1},
      {{"&Retry", "", "", ""}, "", "&Retry &Abort", 1},
      {{"", "&Okay", "", ""}, "", "&Okay ", 2},
      {{"", "", "Go", ""}, "", "Go E&xit", 3},  // hidden Button(1) still reads "&Okay"
      {{"A", "B", "C", "D"}, "Stop", "D C B A Stop", 4},
      {{"&Yes", "", "", ""}, "Later", "&Yes Later", 1},
  };
  for (const auto& c : cases) {
    // A new host for each case, so that exactly one view is recorded and index 0 belongs to this
    // case.
    testsupport::ScriptedDialogs host;
    QueryBox("Question?", "", c.captions[0], c.captions[1], c.captions[2], c.captions[3], c.cancel);
    ASSERT_EQ(host.Views().size(), 1u);
    const QueryBoxView& v = host.Views()[0];
    EXPECT_EQ(Row(v), c.row) << c.row;
    EXPECT_EQ(v.focus, c.focus) << c.row;
    EXPECT_EQ(v.icon, DialogIcon::Question);
  }
}

TEST_F(QueryBoxTest, ResultIsTheButtonNumberOrZeroForCancel) {
  testsupport::ScriptedDialogs host;
  // The last argument limits an answer to one use, so the three queued for the same prompt are
  // taken in turn.
  host.Answer("Save?", "1", 1);
  host.Answer("Save?", "2", 1);
  host.Answer("Save?", "0", 1);
  EXPECT_EQ(QueryBox("Save?", "", "&Yes", "&No"), 1);
  EXPECT_EQ(QueryAnswer, "1");
  EXPECT_EQ(QueryBox("Save?", "", "&Yes", "&No"), 2);
  EXPECT_EQ(QueryBox("Save?", "", "&Yes", "&No"), 0);
  // Cancel has to clear the text, or the "2" of the call before could be taken for an answer.
  EXPECT_EQ(QueryAnswer, "");
  EXPECT_FALSE(DialogOpen);
  EXPECT_FALSE(QueryBoxLoaded);
}

TEST_F(QueryBoxTest, DialogOpenIsSetWhileShownAndRestored) {
  // Records the two flags at the moment the window would be on screen, since they are back to
  // their old values once the call returns.
  struct Host : testsupport::ScriptedDialogs {
    int QueryBox(const QueryBoxView& v, std::string* t) override {
      open = DialogOpen;
      loaded = QueryBoxLoaded;
      return 1;
    }
    bool open = false, loaded = false;
  } host;
  // Set beforehand to stand for a dialog opened from within another one: closing the inner dialog
  // must not report the outer one as closed.
  DialogOpen = true;
  QueryBox("x");
  EXPECT_TRUE(host.open && host.loaded);
  EXPECT_TRUE(DialogOpen);  // restored to what it was
  DialogOpen = false;
  QueryBox("x");
  EXPECT_FALSE(DialogOpen);
}

TEST_F(QueryBoxTest, EmptyPromptShowsDepressOkay) {
  testsupport::ScriptedDialogs host;
  QueryBox("", "");
  EXPECT_EQ(host.Views().at(0).prompt, "Depress Okay to Continue");
}

TEST_F(QueryBoxTest, NoHostAnswersCancel) {
  // No host is installed in this test, and a question nobody can answer counts as cancelled.
  EXPECT_EQ(QueryBox("Nobody there?", "", "&Yes", "&No"), 0);
}

TEST_F(QueryBoxTest, QueryButtonsReturnsTheCaptionPressed) {
  // Done before the captions CapYes, CapNo and CapCancel are used below.
  LoadButtonCaptions();
  testsupport::ScriptedDialogs host;
  host.Answer("Keep?", "1", 1);
  host.Answer("Keep?", "2", 1);
  host.Answer("Keep?", "0", 1);
  EXPECT_EQ(QueryButtons("Keep?", "", CapYes, CapNo), CapYes);
  EXPECT_EQ(QueryButtons("Keep?", "", CapYes, CapNo), CapNo);
  EXPECT_EQ(QueryButtons("Keep?", "", CapYes, CapNo), CapCancel);
  host.Answer("Only yes", "0");
  // A 0 returns the cancel caption the dialog worked out for itself, so a lone "&Yes" yields "&No"
  // although the caller never passed it.
  EXPECT_EQ(QueryButtons("Only yes", "", "&Yes"), "&No");
  host.Answer("Error", "0");
  EXPECT_EQ(QueryButtons("Error", "", "&Retry", "&Abort"), "&Ignore");
  host.Answer("Plain", "1");
  EXPECT_EQ(QueryButtons("Plain", "", ""), "&Okay");
}

TEST_F(QueryBoxTest, PromptWrapping) {
  int lines = 0;
  const std::string a100 = Repeat('A', 100);
  // A line holds at most 80 characters and each ends in a carriage return, the last one included.
  EXPECT_EQ(WrapPrompt(a100, lines), Repeat('A', 80) + "\r" + Repeat('A', 20) + "\r");
  EXPECT_EQ(lines, 2);

  std::string blankAt75 = Repeat('B', 74) + " " + Repeat('C', 25);
  // The break falls after the last blank that fits, and the blank stays at the end of its line, so
  // no character is lost.
  EXPECT_EQ(WrapPrompt(blankAt75, lines), Repeat('B', 74) + " \r" + Repeat('C', 25) + "\r");
  EXPECT_EQ(lines, 2);

  // A blank as 81st character: the first 80 go whole.
  std::string blankAt81 = Repeat('D', 80) + " " + Repeat('E', 10);
  EXPECT_EQ(WrapPrompt(blankAt81, lines), Repeat('D', 80) + "\r " + Repeat('E', 10) + "\r");

  // A doubled return makes one break, whereas two full line ends keep the empty line between them
  // and give three lines.
  EXPECT_EQ(WrapPrompt("A\r\rB", lines), "A\rB\r");
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(WrapPrompt("A\r\n\r\nB", lines), "A\r\rB\r");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(WrapPrompt("", lines), "");
  // An empty prompt adds no text but still counts as one line.
  EXPECT_EQ(lines, 1);
}

TEST_F(QueryBoxTest, WrappingAWordLongerThanTheLineBreaksItAndEnds) {
  int lines = 0;
  // With no blank to break at, the word must be cut at 80 or the loop would make no progress.
  // "Path: " takes the first line, 300 x's give three full lines and a rest of 60, and " end" fits
  // behind that rest: five lines.
  std::string text = "Path: " + Repeat('x', 300) + " end";
  std::string wrapped = WrapPrompt(text, lines);
  EXPECT_EQ(lines, 5);
  EXPECT_EQ(wrapped, "Path: \r" + Repeat('x', 80) + "\r" + Repeat('x', 80) + "\r" +
                         Repeat('x', 80) + "\r" + Repeat('x', 60) + " end\r");
}

TEST_F(QueryBoxTest, QueryInputReturnsTheTypedTextWhicheverButton) {
  testsupport::ScriptedDialogs host;
  std::string answer;
  host.AnswerInput("Name", "SMITH", 1, 1);
  EXPECT_EQ(QueryInput("Name", "JONES", 0, 20, 0, answer), 1);
  EXPECT_EQ(answer, "SMITH");
  EXPECT_EQ(QueryText, "SMITH");
  host.AnswerInput("Name", "HALF", 0, 1);
  // Cancel does not discard the text: the field's content is handed back next to the 0, so callers
  // have to look at the result before using it.
  EXPECT_EQ(QueryInput("Name", "JONES", 0, 20, 0, answer), 0);
  EXPECT_EQ(answer, "HALF");
  const QueryBoxView& v = host.Views().at(0);
  EXPECT_TRUE(v.hasInput);
  EXPECT_EQ(v.inputText, "JONES");
  EXPECT_EQ(Row(v), "&Okay &Cancel");
  EXPECT_FALSE(DialogOpen);
}

TEST_F(QueryBoxTest, QueryInputStartsInOvertypeWithADefaultAndCutsTheLength) {
  testsupport::ScriptedDialogs host;
  std::string answer;
  OvertypeOn = 0;
  // Overtyping is switched on only when there is a default text to type over. The requested length
  // of 90 is cut to 70.
  QueryInput("Value", "", 5, 90, 2, answer);
  EXPECT_EQ(OvertypeOn, 0);
  EXPECT_EQ(host.Views().at(0).maxLength, 70);
  EXPECT_EQ(host.Views().at(0).decimals, 2);
  EXPECT_FLOAT_EQ(host.Views().at(0).format, 5);
  QueryInput("Value", "12.5", 5, 7, 2, answer);
  EXPECT_EQ(OvertypeOn, 1);
  EXPECT_EQ(answer, "12.5");  // unanswered: the field kept its default
}

TEST_F(QueryBoxTest, QueryInputKeepsOnlyTheTwoCancelRules) {
  testsupport::ScriptedDialogs host;
  std::string answer;
  // The captions for buttons 1 and 2 come after the title. "&Okay" first turns Cancel into "E&xit"
  // and "&Okay" second removes it, as in a question box.
  QueryInput("a", "", 0, 5, 0, answer, "", "&Okay");
  QueryInput("b", "", 0, 5, 0, answer, "", "", "&Okay");
  QueryInput("c", "", 0, 5, 0, answer, "", "&Yes");
  EXPECT_EQ(Row(host.Views().at(0)), "&Okay E&xit");
  EXPECT_EQ(Row(host.Views().at(1)), "&Okay ");
  EXPECT_EQ(Row(host.Views().at(2)), "&Yes &Cancel");  // no Yes/No pairing for input
}

TEST_F(QueryBoxTest, AskChoiceAsksAgainAfterAWrongAnswer) {
  testsupport::ScriptedDialogs host;
  host.AnswerInput("Kind", "X", 1, 1);
  host.AnswerInput("Kind", "N", 1, 1);
  EXPECT_EQ(AskChoice("Kind of race", "/F/N/S"), "N");
  // Question, refusal, question again. The refusal box finds no queued answer, and the loop goes
  // on regardless of how it is closed.
  ASSERT_EQ(host.Views().size(), 3u);
  const QueryBoxView& ask = host.Views()[0];
  EXPECT_EQ(ask.title, "Trivenko Query");
  // The field is as long as the longest choice, here one letter.
  EXPECT_EQ(ask.maxLength, 1);
  EXPECT_FLOAT_EQ(ask.format, 0);
  const QueryBoxView& wrong = host.Views()[1];
  // The accented capitals are single bytes, not UTF-8 pairs, so the text must be compared in that
  // encoding.
  EXPECT_EQ(wrong.prompt, "RESPONSE MUST BE /F/N/S\r\n\r\nLA R\xC9PONSE DOIT \xCATRE /F/N/S");
  EXPECT_EQ(wrong.icon, DialogIcon::Critical);
  EXPECT_EQ(Row(wrong), "&Okay ");
}

TEST_F(QueryBoxTest, AskChoiceEmptyAnswerCancelAndLongPrompt) {
  testsupport::ScriptedDialogs host;
  host.AnswerInput("Kind", "", 1, 1);
  EXPECT_EQ(AskChoice("Kind", "/F/N/S"), "");
  EXPECT_EQ(host.Views().size(), 1u);  // the leading "/" accepts an empty answer
  // The typed "F" is a valid choice, but button 0 makes the result empty all the same.
  host.AnswerInput("Kind", "F", 0, 1);
  EXPECT_EQ(AskChoice("Kind", "/F/N/S"), "");  // cancel

  host.AnswerInput("Long", "YES", 1);
  // The prompt has 85 characters and is cut to 69. The blanks around the choices do not count, so
  // the longest choice, "YES", gives a length of 3.
  std::string prompt = "Long " + std::string(80, 'q');
  EXPECT_EQ(AskChoice(prompt, " YES/NO "), "YES");
  EXPECT_EQ(host.Views().back().prompt, prompt.substr(0, 69));
  EXPECT_EQ(host.Views().back().maxLength, 3);
}

TEST_F(QueryBoxTest, AskChoiceNumberPattern) {
  testsupport::ScriptedDialogs host;
  // The pattern allows four digits before the point and two after it. "12345" has too many digits
  // and "12.3.4" a second point, so both are refused before "123.45" passes.
  host.AnswerInput("Points", "12345", 1, 1);
  host.AnswerInput("Points", "12.3.4", 1, 1);
  host.AnswerInput("Points", "123.45", 1, 1);
  EXPECT_EQ(AskChoice("Points", "/####.##"), "123.45");
  EXPECT_EQ(host.Views().size(), 5u);  // two refusals between the three questions
}

TEST_F(QueryBoxTest, QueryListPassesChoicesAndDefault) {
  struct Host : testsupport::ScriptedDialogs {
    // Answers with the entry at the default index, which shows that the index counts from 0 and
    // includes the empty first entry: 2 is "Seeding".
    std::string QueryList(const std::string& p, const std::vector<std::string>& c, int d) override {
      choices = c;
      def = d;
      return c.at(static_cast<size_t>(d));
    }
    std::vector<std::string> choices;
    int def = -1;
  } host;
  std::vector<std::string> formats = {
      "", "Qualification", "Seeding", "Qualification Heat", "Three Heat", "Round Robin"};
  EXPECT_EQ(QueryList("What was the Qualification Format?", formats, 2), "Seeding");
  EXPECT_EQ(host.choices, formats);
  EXPECT_EQ(host.def, 2);
}

TEST_F(QueryBoxTest, SelfTestAnswersFromTheScriptWithoutWindows) {
  testsupport::ScriptedDialogs host;  // must never be asked
  selftest::SelfTestMode = true;
  selftest::AddScriptedAnswer("Overwrite", "2");
  selftest::AddScriptedAnswer("Pick", "two");
  selftest::AddScriptedAnswer("Bib", "17");
  EXPECT_EQ(QueryBox("Overwrite the file?", "", "&Yes", "&No"), 2);
  // The same scripted text serves two functions differently: QueryBox needs a number and treats
  // "two" as cancel, while QueryButtons hands it back as it is, without checking it against the
  // captions.
  EXPECT_EQ(QueryBox("Pick one", "", "A", "B"), 0);  // not a number
  EXPECT_EQ(QueryButtons("Pick a caption", "", "A"), "two");
  std::string answer = "old";
  EXPECT_EQ(QueryInput("Bib number", "", 4, 3, 0, answer), 1);
  EXPECT_EQ(answer, "17");
  EXPECT_EQ(QueryInput("Heat count", "9", 4, 3, 0, answer), 1);
  EXPECT_EQ(answer, "");  // SelfTestInput, not the default
  EXPECT_EQ(QueryBox("Unknown question", ""), 0);
  EXPECT_EQ(QueryButtons("Unknown caption question", "", "A"), "");
  // The default index is ignored in self-test mode; an unanswered list gives an empty text.
  EXPECT_EQ(QueryList("Which format?", {"", "A", "B"}, 1), "");
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(selftest::DialogLog,
            "[scripted] Overwrite the file? -> '2'\r\n"
            "[scripted] Pick one -> 'two'\r\n"
            "[scripted] Pick a caption -> 'two'\r\n"
            "[scripted] Bib number -> '17'\r\n"
            "[input] Heat count -> ''\r\n"
            "Unknown question\r\n"
            "Unknown caption question\r\n"
            "Which format?\r\n");
  // Only the three prompts without an answer are counted here. Both inputs go to their own count,
  // the scripted one included.
  EXPECT_EQ(selftest::DialogCount, 3);
  EXPECT_EQ(selftest::QueryInputCount, 2);
}

TEST_F(QueryBoxTest, TwentyFirstUnansweredQueryEndsTheSelfTest) {
  selftest::SelfTestMode = true;
  // Each of these goes unanswered and counts towards the limit of 20, yet still returns as a
  // cancel.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(QueryBox("Question " + std::to_string(i)), 0);
  try {
    QueryBox("Question 21");
    FAIL() << "the run went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.code, 4);
  }
  std::string abort = testsupport::ReadFileBytes(out.file("abort.txt"));
  EXPECT_EQ(abort.rfind("Aborted: more than 20 dialogs (probable error loop)\r\n", 0), 0u);
  EXPECT_NE(abort.find("Question 1\r\n"), std::string::npos);
  EXPECT_NE(abort.find("Question 21\r\n\r\n"), std::string::npos);
}

TEST_F(QueryBoxTest, FiftyFirstInputPromptEndsTheSelfTestEvenWhenAnswered) {
  selftest::SelfTestMode = true;
  // One scripted answer serves any number of prompts, so all fifty calls succeed. They count even
  // so, because a caller that keeps refusing the answer would otherwise ask for ever.
  selftest::AddScriptedAnswer("Time", "1:27.36");
  std::string answer;
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(QueryInput("Time?", "", 6.1f, 7, 2, answer), 1);
  EXPECT_THROW(QueryInput("Time?", "", 6.1f, 7, 2, answer), ProgramEnded);
  EXPECT_EQ(
      testsupport::ReadFileBytes(out.file("abort.txt"))
          .rfind("Aborted: more than 50 QueryInput calls (probable ask-until-answered loop)\r\n",
                 0),
      0u);
}

TEST_F(QueryBoxTest, AskChoiceInSelfTestStopsAtTheInputLimit) {
  selftest::SelfTestMode = true;
  selftest::AddScriptedAnswer("Gender", "Q");  // never a valid choice
  // "Q" is refused each time and asked for again, so the loop cannot end by itself. Only the end
  // of the program is checked, whichever self-test limit brings it about.
  EXPECT_THROW(AskChoice("Gender", "M/F"), ProgramEnded);
}

TEST_F(QueryBoxTest, AskChoiceInSelfTestTakesTheEmptyDefault) {
  selftest::SelfTestMode = true;
  // Without a script entry the input is empty, and the leading "/" makes that a valid choice. The
  // single log line shows that no refusal followed.
  EXPECT_EQ(AskChoice("Level", "/F/N"), "");
  EXPECT_EQ(selftest::DialogLog, "[input] Level -> ''\r\n");
}
