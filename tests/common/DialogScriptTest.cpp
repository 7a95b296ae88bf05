/*
 * Checks the self-test layer that stands in for a user: scripted answers, the log of dialogs, and
 * the limits that stop a run caught in a loop. AddScriptedAnswer fills a small table that
 * GetScriptedAnswer searches by substring; a dialog with no answer there is logged and counted
 * instead. Once a count passes its limit the run is aborted, which writes abort.txt to the output
 * folder and ends the program with code 4. The fixture turns that end into an exception so the
 * test can go on and read the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/ProgramExit.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace selftest;

namespace {

// Thrown where the program would otherwise end, so that control comes back to the test together
// with the exit code.
struct Ended : std::runtime_error {
  explicit Ended(int code) : std::runtime_error("ended"), code(code) {}
  int code;
};

class DialogScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    setenv("QVX_SELFTEST_OUT", out.path().c_str(), 1);
    common::SetEndProgramHandler([](int code) { throw Ended(code); });
  }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::TempDir out;
};

}  // namespace

TEST_F(DialogScriptTest, ScriptAnswersFirstMatchingLiveSlot) {
  // An empty pattern is contained in every prompt, so it has to be skipped or it would answer
  // everything.
  AddScriptedAnswer("", "never");
  // Both this pattern and the next fit the prompt below; the earlier slot wins, giving "3" and not
  // "9".
  AddScriptedAnswer("points list", "3");
  AddScriptedAnswer("list", "9");
  std::string answer = "old";
  EXPECT_TRUE(GetScriptedAnswer("Which points list?", answer));
  EXPECT_EQ(answer, "3");
  EXPECT_EQ(DialogLog, "[scripted] Which points list? -> '3'\r\n");
  answer = "old";
  EXPECT_FALSE(GetScriptedAnswer("Which POINTS LIST?", answer)) << "substrings match case";
  EXPECT_FALSE(GetScriptedAnswer("Nothing here", answer));
  // A miss must leave the caller's variable alone.
  EXPECT_EQ(answer, "old");
  // Neither the scripted answer nor the misses count as dialogs; the limit is for unanswered ones.
  EXPECT_EQ(DialogCount, 0);
}

TEST_F(DialogScriptTest, EleventhAnswerIsIgnored) {
  // The table holds ten answers, so "q10", the eleventh, is dropped without an error. The prompt
  // "q10" still contains "q1" and gets that slot's answer.
  for (int i = 0; i < 11; ++i) AddScriptedAnswer("q" + std::to_string(i), std::to_string(i));
  EXPECT_EQ(ScriptedAnswerCount, 10);
  std::string answer;
  EXPECT_TRUE(GetScriptedAnswer("q10", answer));
  EXPECT_EQ(answer, "1") << "only the earlier \"q1\" slot can answer";
  ClearScriptedAnswers();
  EXPECT_FALSE(GetScriptedAnswer("q1", answer));
}

TEST_F(DialogScriptTest, MsgBoxAnswersByStyleInSelfTestMode) {
  SelfTestMode = true;
  // clang-format off
  struct Case { int buttons, result; };
  // Each style gets the answer that commits to the least, such as No or Cancel. An icon flag added
  // to the style must not disturb the choice, and styles without an entry of their own, 6 and 7,
  // fall back to OK.
  const Case cases[] = {{MB_OK, IDOK},          {MB_OKCANCEL, IDCANCEL},
                        {MB_ABORTRETRYIGNORE, IDIGNORE}, {MB_YESNOCANCEL, IDCANCEL},
                        {MB_YESNO | MB_ICONQUESTION, IDNO}, {MB_RETRYCANCEL, IDCANCEL},
                        {6, IDOK}, {7, IDOK}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(MsgBox("p", c.buttons), c.result) << c.buttons;
  EXPECT_EQ(DialogCount, 8);
  EXPECT_EQ(DialogLog.substr(0, 12), "[MsgBox] p\r\n");
  EXPECT_EQ(InputBox("Name?"), "");
  // InputBox adds to the same count as the eight message boxes.
  EXPECT_EQ(DialogCount, 9);
}

TEST_F(DialogScriptTest, OutsideSelfTestTheHostAnswersAndNothingIsLogged) {
  testsupport::ScriptedDialogs host;
  // The host gives its answer as the number of the button result; 6 is IDYES.
  host.Answer("Sure?", "6");
  EXPECT_EQ(MsgBox("Sure?", MB_YESNO), IDYES);
  EXPECT_TRUE(DialogLog.empty());
  EXPECT_EQ(DialogCount, 0);
}

TEST_F(DialogScriptTest, TwentyFirstUnansweredDialogAbortsWithExitCode4) {
  SelfTestMode = true;
  // Twenty dialogs are allowed; the next one is logged first and then aborts, which is why it also
  // appears in the file.
  for (int i = 1; i <= 20; ++i) RecordDialog("prompt " + std::to_string(i));
  try {
    RecordDialog("prompt 21");
    FAIL() << "the run went on";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 4);
  }
  std::string abort = testsupport::ReadFileBytes(out.file("abort.txt"));
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the file.
  EXPECT_EQ(
      abort.rfind("Aborted: more than 20 dialogs (probable error loop)\r\nMessages so far:\r\n"
                  "prompt 1\r\n",
                  0),
      0u);
  EXPECT_NE(abort.find("prompt 21\r\n\r\n"), std::string::npos);
}

TEST_F(DialogScriptTest, FiftyFirstInputPromptAborts) {
  SelfTestMode = true;
  // Input prompts have a count of their own with a limit of 50, and the call after that ends the
  // run.
  for (int i = 0; i < 50; ++i) CountQueryInput();
  EXPECT_THROW(CountQueryInput(), Ended);
  EXPECT_EQ(testsupport::ReadFileBytes(out.file("abort.txt")).substr(0, 75),
            "Aborted: more than 50 QueryInput calls (probable ask-until-answered loop)\r\n");
}

TEST_F(DialogScriptTest, AbortWritesOnlyInsideTheNamedOutputFolder) {
  namespace fs = std::filesystem;
  // Noted beforehand so that a file left by something else is not blamed on this test.
  const bool rootHadOne = fs::exists("/abort.txt");
  const bool hereHadOne = fs::exists("abort.txt");
  // A variable that is missing and one that is empty must both mean no file. Joining an empty
  // folder with the file name would otherwise write to the root or the current folder.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    if (value) setenv("QVX_SELFTEST_OUT", value, 1);
    else unsetenv("QVX_SELFTEST_OUT");
    try {
      AbortSelfTest("stopped");
      FAIL() << "the run went on";
    } catch (const Ended& e) {
      EXPECT_EQ(e.code, 4) << "the exit code stays, with or without the file";
    }
  }
  if (!rootHadOne) {
    EXPECT_FALSE(fs::exists("/abort.txt"));
  }
  if (!hereHadOne) {
    EXPECT_FALSE(fs::exists("abort.txt"));
  }
  // The fixture's folder exists but was not named during the loop, so nothing may appear there
  // either.
  EXPECT_FALSE(fs::exists(out.file("abort.txt")));

  setenv("QVX_SELFTEST_OUT", out.folder().c_str(), 1);  // with its trailing separator
  EXPECT_THROW(AbortSelfTest("stopped"), Ended);
  EXPECT_EQ(testsupport::ReadFileBytes(out.file("abort.txt")),
            "Aborted: stopped\r\nMessages so far:\r\n\r\n");
}

// A list takes a scripted answer only when it offers that entry; otherwise it is an
// unanswered dialog, cancelled.
TEST_F(DialogScriptTest, ListTakesOnlyAScriptedEntryItOffers) {
  SelfTestMode = true;
  testsupport::ScriptedDialogs host;  // must never be asked
  AddScriptedAnswer("CLASSIFICATION", "FIS");
  AddScriptedAnswer("Format", "Relay");
  const std::vector<std::string> categories = {"", "WC", "NC", "FIS", "NAC"};
  EXPECT_EQ(common::QueryList("PLEASE INDICATE THE CLASSIFICATION", categories), "FIS");
  EXPECT_EQ(DialogCount, 0);
  // "Relay" is found in the script but is not in the list, so the log gets both the scripted line
  // and the plain prompt, and the dialog counts as unanswered.
  EXPECT_EQ(common::QueryList("Which Format?", {"", "Seeding", "Round Robin"}), "");
  EXPECT_EQ(common::QueryList("Which phase?", {"", "Final"}), "");
  EXPECT_EQ(DialogCount, 2);
  EXPECT_EQ(DialogLog,
            "[scripted] PLEASE INDICATE THE CLASSIFICATION -> 'FIS'\r\n"
            "[scripted] Which Format? -> 'Relay'\r\n"
            "Which Format?\r\n"
            "Which phase?\r\n");
  EXPECT_TRUE(host.Prompts().empty());
}
