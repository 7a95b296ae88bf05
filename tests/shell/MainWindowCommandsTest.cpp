// The main window's rules without the window: its load, the exit command, the File menu
// commands and the preferences command.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/ShellReset.h"
#include "shell/StatusCommands.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Carries the exit code out of the end-of-program handler, so a test can catch the program's end
// and go on running.
struct Ended : std::runtime_error {
  explicit Ended(int code) : std::runtime_error("ended"), code(code) {}
  int code;
};

class MainWindowCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    common::SetEndProgramHandler([](int code) { throw Ended(code); });
  }
  void TearDown() override { testsupport::ResetAllState(); }
  // Makes SL1 the open race in the temporary folder and writes its racer file with the given
  // bytes. An empty string still leaves the race open, but without racer data.
  void RaceOpen(const std::string& racerBytes) {
    racefile::RaceFolder = races.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    testsupport::WriteFileBytes(races.file("SL1.RCR"), racerBytes);
  }
  testsupport::TempDir races;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(MainWindowCommands, LoadHidesToolbarButtonsAndShowsTheSplash) {
  // No race is open after the reset, so this is the plain start: the window and splash show, while
  // the menu and buttons 2 to 5 stay off.
  shell::MainWindowLoad();
  EXPECT_TRUE(shell::MainWindow.loaded);
  EXPECT_FALSE(shell::MainWindow.menuEnabled);
  for (int b = 2; b <= 5; ++b) EXPECT_FALSE(shell::MainWindow.toolButtons[b]) << b;
  EXPECT_TRUE(shell::MainWindow.visible);
  EXPECT_TRUE(shell::SplashVisible);

  // With a race whose racer file has data, buttons 3 and 4 come back.
  shell::ResetState();
  RaceOpen(std::string(243, 'x'));
  // With this flag set the load leaves both the window and the splash hidden.
  shell::FirstStartAsked = true;
  shell::MainWindowLoad();
  EXPECT_TRUE(shell::MainWindow.toolButtons[3]);
  EXPECT_TRUE(shell::MainWindow.toolButtons[4]);
  EXPECT_FALSE(shell::MainWindow.visible) << "the first start shows it with its first window";
  EXPECT_FALSE(shell::SplashVisible);
}

TEST_F(MainWindowCommands, ExitWritesTheOpenRacesStateFileAndEnds) {
  RaceOpen("");
  results::CalcRunsDone = 1;
  // No quitProgram callback is set yet, so the command ends through the handler from SetUp, which
  // throws. The failure line is reached only if the command returns.
  try {
    shell::ExitCommand();
    FAIL() << "the program should have ended";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  const std::string state = testsupport::ReadFileBytes(races.file("SL1.MSR"));
  // Searching backwards from position 0 can match only at the start, so this checks how the file
  // begins and leaves the rest of it open.
  EXPECT_EQ(state.rfind("OP=" + races.folder() + "SL1.RCR\r\n7\r\n0\r\n", 0), 0u) << state;

  // Without an open race nothing is written; the event loop's end replaces the exit.
  racefile::RaceOpen = false;
  // The first half of the test wrote this file. It has to go, or the last check could not show
  // that nothing was written.
  fs::remove(races.file("SL1.MSR"));
  int quits = 0;
  // Once this callback is set the command calls it and returns, so no exception has to be caught.
  shell::Windows.quitProgram = [&quits] { ++quits; };
  shell::ExitCommand();
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(fs::exists(races.file("SL1.MSR")));
}

TEST_F(MainWindowCommands, TheExitCommandAsksOnlyAboutTypingNotSaved) {
  racefile::RaceOpen = false;
  int quits = 0;
  shell::Windows.quitProgram = [&quits] { ++quits; };
  struct Case {
    int unsaved;  // the entry form's answer: 0 nothing typed, 1 saved or dropped, 2 stay
    int quits;
  };
  // Answers 0 and 1 let the program quit, and 2 keeps it running. The form is asked exactly once
  // in each case.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
    quits = 0;
    int asked = 0;
    shell::Entry.saveBeforeLeaving = [&asked, &c] {
      ++asked;
      return c.unsaved;
    };
    shell::ExitCommand();
    EXPECT_EQ(asked, 1) << c.unsaved;
    EXPECT_EQ(quits, c.quits) << c.unsaved;
  }
  // The callback holds references to variables of the loop body, which are gone by now, so it must
  // not be called again.
  shell::Entry.saveBeforeLeaving = nullptr;
  EXPECT_TRUE(dialogs.Prompts().empty());  // no "ARE YOU SURE" of its own
}

TEST_F(MainWindowCommands, ExitQuestionYesAndNo) {
  // The splash has to be on view first, so that No has something to bring back.
  shell::ShowSplash(1);
  // Answers are queued by prompt before the question comes up. "0" makes ConfirmExit return false
  // and "1" makes it return true.
  dialogs.Answer("ARE YOU SURE YOU WISH TO EXIT TRIVENKO", "0", 1);
  EXPECT_FALSE(shell::ConfirmExit());
  EXPECT_TRUE(shell::SplashVisible) << "the splash comes back after No";
  dialogs.Answer("ARE YOU SURE YOU WISH TO EXIT TRIVENKO", "1", 1);
  EXPECT_TRUE(shell::ConfirmExit());
  EXPECT_FALSE(shell::SplashVisible);
  EXPECT_EQ(dialogs.Views()[0].title, "Trivenko Query");
}

TEST_F(MainWindowCommands, RaceOptionsWithoutARaceSaysSo) {
  int shown = 0;
  racefile::ShowRaceOptionsDialog = [&shown] { ++shown; };
  shell::RaceOptionsCommand();
  EXPECT_TRUE(dialogs.WasAsked("No Race File Opened or Created"));
  EXPECT_EQ(shown, 0);
  RaceOpen("");
  shell::RaceOptionsCommand();
  EXPECT_EQ(shown, 1);
  // The program's command: the options with their class-check report.
  int commands = 0;
  // When this callback is set it takes the place of the plain dialog: commands goes to 1 while
  // shown stays at 1 from the call before.
  shell::Windows.raceOptionsCommand = [&commands] { ++commands; };
  shell::RaceOptionsCommand();
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(MainWindowCommands, MainMenuAndPreferencesCommands) {
  RaceOpen("");
  int menus = 0, preferences = 0;
  shell::Windows.showMainMenu = [&menus] { ++menus; };
  shell::Windows.showPreferences = [&preferences] { ++preferences; };
  // Both the wish for the splash and the splash itself are switched on, so the checks below show
  // that the main menu clears the two of them.
  shell::SplashWanted = true;
  shell::ShowSplash(1);
  shell::MainMenuCommand();
  EXPECT_EQ(menus, 1);
  EXPECT_FALSE(shell::SplashWanted);
  EXPECT_FALSE(shell::SplashVisible);
  EXPECT_EQ(shell::MainWindow.panelTexts[4], "F5 = View Racers");
  EXPECT_EQ(shell::MainWindow.panelBevels[4], 2);

  // Empties the panel that the main menu command filled, so the text found after the preferences
  // can only have been put there by that command.
  shell::SetStatusPanel(4, "", 1);
  // The version is compared with its earlier value, since only its growth matters: it shows that
  // the menu captions were set anew.
  const int captions = shell::MainWindow.menuCaptionsVersion;
  shell::SetMainLook(false);
  shell::PreferencesCommand();
  EXPECT_EQ(preferences, 1);
  EXPECT_GT(shell::MainWindow.menuCaptionsVersion, captions);
  EXPECT_EQ(shell::MainWindow.panelTexts[4], "F5 = View Racers");
  // The main menu covers the window: the splash stays away.
  EXPECT_FALSE(shell::SplashVisible);
  EXPECT_TRUE(shell::MainWindow.toolbarVisible);
  // On the bare window it comes back.
  shell::SplashWanted = true;
  // The same command as before, but SplashWanted is now true. The main menu command had cleared
  // it, which is why the first call left the splash away.
  shell::PreferencesCommand();
  EXPECT_TRUE(shell::SplashVisible);
}

}  // namespace
