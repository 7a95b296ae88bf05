// The start-up sequence run headless: first-start language question, folders and settings
// of every start, the race named on the command line, and the data folder rule.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "common/DebugLog.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "points/PointsListPeriods.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "reports/PageSettings.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/ShellReset.h"
#include "shell/StatusCommands.h"
#include "skicross/LadderOutput.h"
#include "skicross/SkiCrossPoints.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Thrown in place of ending the process. It unwinds out of shell::Main, so the start-up steps
// after the exit do not run and the test can look at the exit code and at what was stored by then.
struct Ended : std::runtime_error {
  explicit Ended(int code) : std::runtime_error("ended"), code(code) {}
  int code;
};

std::string Setting(const std::string& section, const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, section, key, "<none>");
}
void Store(const std::string& section, const std::string& key, const std::string& value) {
  platform::SaveSetting(common::kProgramTitle, section, key, value);
}

class Startup : public ::testing::Test {
 protected:
  // The reset comes first so that it cannot undo the exit handler and the program folder set after
  // it.
  void SetUp() override {
    testsupport::ResetAllState();
    common::SetEndProgramHandler([](int code) { throw Ended(code); });
    shell::ProgramFolder = program.folder();
  }
  void TearDown() override { testsupport::ResetAllState(); }

  // A start after the first one: the language is stored.
  void LaterStart() { Store("Settings", "Language", "0"); }

  testsupport::TempDir program;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(Startup, FirstStartAsksTheLanguageAndCancelStoresEnglishAndEnds) {
  dialogs.Answer("Language Preference", "0");
  try {
    shell::Main("");
    // Reached only if Main returns normally; FAIL then leaves the test at once.
    FAIL() << "the program should have ended";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(Setting("Settings", "Language"), "0");
  EXPECT_EQ(Setting("Settings", "Languages"), "01");
  // ASSERT stops the test here if no box was shown, which keeps the index 0 below within range.
  ASSERT_EQ(dialogs.Views().size(), 1u);
  const common::QueryBoxView& view = dialogs.Views()[0];
  EXPECT_EQ(view.title, "Trivenko Query");
  // Deutsch is not offered: button 1 is hidden, Francais and English stand.
  EXPECT_FALSE(view.buttonVisible[0]);
  EXPECT_EQ(view.buttons[1], "Francais");
  EXPECT_EQ(view.buttons[2], "English");
  EXPECT_FALSE(shell::MainWindow.loaded) << "no window before the question is answered";

  // The next start asks nothing and runs in English.
  shell::ResetState();
  shell::ProgramFolder = program.folder();
  shell::Main("");
  // The count runs on from the first start, so still 1 means that no second box appeared.
  EXPECT_EQ(dialogs.Views().size(), 1u);
  EXPECT_EQ(common::LangIndex, 0);
  EXPECT_TRUE(shell::MainWindow.visible);
}

TEST_F(Startup, FirstStartChoosingFrancaisStoresItAndShowsTheWindow) {
  Store("Settings", "Languages", "1");
  // Answers count the buttons from 1, so "2" is buttons[1], Francais, and the language stored for
  // it is index 1.
  dialogs.Answer("Language Preference", "2");
  shell::Main("");
  // The stored "1" ends up as "011", while a start with no stored value writes "01".
  EXPECT_EQ(Setting("Settings", "Languages"), "011");
  EXPECT_EQ(Setting("Settings", "Language"), "1");
  EXPECT_EQ(common::LangIndex, 1);
  EXPECT_FALSE(shell::FirstStartAsked);
  EXPECT_TRUE(shell::MainWindow.visible);
  EXPECT_TRUE(shell::SplashVisible);
}

TEST_F(Startup, EveryStartWritesThePathsThePageKeysAndTheLook) {
  LaterStart();
  // No Events folder exists at this point, so the stored path must give way to the data folder.
  Store("Paths", "Race Path", "/somewhere/else/");
  // 10 is not the default size 9.5, so the 0 stored for the top margin key must also go back to
  // its default, 3.
  Store("Settings", "CLCSzeFnt", "10");
  Store("Settings", "CLCTopPge", "0");
  // Puts the points and the ladder flag in a known state first, so the checks after Main show what
  // Main did to them.
  skicross::ResetSkiCrossPoints();
  skicross::LadderBuildOk = true;
  shell::Main("");

  const std::string data = shell::HomeDataFolder();
  EXPECT_EQ(shell::DataFolder, data);
  EXPECT_EQ(Setting("Paths", "Triv Path"), data);
  EXPECT_EQ(Setting("Paths", "Triv Outputs"), data + "Outputs/");
  EXPECT_EQ(Setting("Paths", "Race Path"), data) << "set at every start without Events";
  // Each page code prefixes its own keys, for example "CLC" gives "CLCSzeFnt". Going through the
  // table brings a newly added code under the check by itself.
  for (const reports::PageDefaults& row : reports::PageDefaultTable())
    EXPECT_NE(Setting("Settings", std::string(row.code) + "SzeFnt"), "<none>") << row.code;
  // A changed font size brings back all five defaults of the code.
  EXPECT_EQ(Setting("Settings", "CLCSzeFnt"), "9.5");
  EXPECT_EQ(Setting("Settings", "CLCTopPge"), "3");
  EXPECT_EQ(Setting("Settings", "Field Help"), "0");
  EXPECT_EQ(Setting("Settings", "Look"), "Tab");
  // The default look is the tabbed menu, without the toolbar.
  EXPECT_TRUE(shell::TabLook);
  EXPECT_EQ(shell::CurrentTab, 1);
  EXPECT_FALSE(shell::MainWindow.toolbarVisible);
  EXPECT_EQ(shell::FieldHelpTexts[0].substr(0, 18), "Help Not Available");
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_EQ(skicross::SXRankPercent[36], 0.0197) << "the ski cross rank shares";
  EXPECT_FALSE(skicross::LadderBuildOk) << "no ladder output has run yet";

  // Only the presence of these lines is checked, not their order.
  const std::string log = testsupport::ReadFileBytes(common::DebugLog().LogPath());
  for (const char* line :
       {"Trivenko Started", "Starting Splash", "Check for Update", "Update Complete"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(Startup, TheFirstWindowsAreBuiltInThePauseBeforeTheSplashShows) {
  LaterStart();
  std::vector<std::string> calls;
  // The entry records what was already up at the moment of the call. A plain "build" therefore
  // means neither splash nor loaded main window, and any other state gives a different text.
  shell::Windows.buildFirstWindows = [&] {
    calls.push_back(std::string("build") + (shell::SplashVisible ? " splash" : "") +
                    (shell::MainWindow.loaded ? " loaded" : ""));
  };
  shell::Windows.showSplash = [&] {
    // Repeated splash calls in a row are folded into one entry, so the test does not depend on how
    // often Main shows it.
    if (calls.empty() || calls.back() != "splash") calls.push_back("splash");
  };
  shell::Main("");
  // Built once, unseen, before the splash shows and before the main window is loaded.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "build");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "build"), 1);
  EXPECT_TRUE(shell::MainWindow.visible);
}

TEST_F(Startup, FirstStartWritesEverySettingAndALaterStartWritesNone) {
  LaterStart();
  shell::Main("");
  // The whole file is kept as bytes, so a change to any setting shows up, not just to the keys
  // named below.
  const std::string path = platform::SettingsFilePath(common::kProgramTitle);
  const std::string first = testsupport::ReadFileBytes(path);
  for (const char* key : {"Languages", "Field Help", "Look", "TMPFntBld"})
    EXPECT_NE(Setting("Settings", key), "<none>") << key;
  EXPECT_EQ(Setting("Paths", "Triv Path"), shell::HomeDataFolder());
  // A rewrite puts a new file in place; a start that finds every setting keeps the old one.
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  shell::Main("");
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  // The inode shows a rewrite even when the new contents are identical, which the byte comparison
  // alone would miss.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the settings file was rewritten";
  EXPECT_EQ(testsupport::ReadFileBytes(path), first);
}

TEST_F(Startup, RacePathIsKeptWhenTheEventsFolderExists) {
  LaterStart();
  // Must exist before Main runs: this folder is what makes the stored race path count. The call
  // creates the data folder above it too.
  fs::create_directories(shell::HomeDataFolder() + "Events");
  Store("Paths", "Race Path", "/kept/races/");
  shell::Main("");
  EXPECT_EQ(Setting("Paths", "Race Path"), "/kept/races/");
  EXPECT_EQ(Setting("Paths", "Triv Path"), shell::HomeDataFolder());
}

TEST_F(Startup, FirstStartCreatesTheDataFolderAndLaterStartsKeepTheRacePath) {
  LaterStart();
  const std::string data = shell::HomeDataFolder();
  // Makes sure the folders found later were created by Main and not left by an earlier test.
  ASSERT_FALSE(fs::exists(data));
  shell::Main("");
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::is_directory(data + "Outputs")) << "the output folder the pickers start in";
  EXPECT_TRUE(fs::is_directory(data + "Events"));

  // The operator's race folder, chosen during the first run, outlives the next start.
  Store("Paths", "Race Path", "/my/races/");
  // The Events folder made by the first start is what lets the second keep the path stored above.
  shell::ResetState();
  shell::ProgramFolder = program.folder();
  shell::Main("");
  EXPECT_EQ(Setting("Paths", "Race Path"), "/my/races/");
  EXPECT_EQ(shell::DataFolder, data);
}

TEST_F(Startup, StoredLookAndFieldHelpApply) {
  LaterStart();
  Store("Settings", "Field Help", "1");
  Store("Settings", "Look", "Lst");
  shell::Main("");
  EXPECT_EQ(shell::FieldHelpOn, 1);
  EXPECT_EQ(Setting("Settings", "Look"), "Lst");
  EXPECT_FALSE(shell::TabLook);
}

TEST_F(Startup, SelfTestSwitchEndsBeforeAnythingIsWritten) {
  // The switch is found in any letter case and also in the middle of a longer command line.
  for (const char* line : {"/selftest", "/SelfTest", "x /SELFTEST y"}) {
    try {
      shell::Main(line);
      FAIL() << line;
    } catch (const Ended& e) {
      EXPECT_EQ(e.code, 2) << line;  // no QVX_SELFTEST_* folders
    }
  }
  // LaterStart is left out on purpose of these checks: with no language stored, a start that got
  // past the switch would ask for it, so the empty prompt list shows that Main ended earlier.
  EXPECT_EQ(Setting("Paths", "Triv Path"), "<none>");
  EXPECT_TRUE(common::DebugLog().LogPath().empty());
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(Startup, CommandLineFileOfAnotherKindShowsMessage29) {
  LaterStart();
  testsupport::TempDir races;
  testsupport::WriteFileBytes(races.file("notes.TXT"), "text");
  shell::Main(races.file("notes.TXT"));
  EXPECT_TRUE(dialogs.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
  EXPECT_FALSE(racefile::RaceOpen);

  // A report file of a race whose racer file is missing: the same message.
  testsupport::WriteFileBytes(races.file("SL1.CLC"), "report");
  // A second script takes over with an empty prompt list, so the message seen in the first half
  // cannot satisfy the check below.
  testsupport::ScriptedDialogs again;
  shell::Main(races.file("SL1.CLC"));
  EXPECT_TRUE(again.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
  // Opening a report must not create the racer file it lacks.
  EXPECT_FALSE(fs::exists(races.file("SL1.RCR")));
}

TEST_F(Startup, CommandLinePathOfNoFileCreatesTheRaceThere) {
  LaterStart();
  testsupport::TempDir races;
  // The last part of the path becomes the race name as it stands, blank included, and the racer
  // file is that name plus ".RCR".
  const std::string path = races.file("Winter Cup");  // a blank in it, no extension
  dialogs.Answer("COPY INFORMATION FROM OLD RACE FILE", "0");
  shell::Main(path);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceName, "Winter Cup");
  EXPECT_TRUE(fs::exists(races.file("Winter Cup.RCR")));
  EXPECT_TRUE(dialogs.WasAsked("COPY INFORMATION FROM OLD RACE FILE"));
  EXPECT_EQ(shell::MainWindow.panelTexts[4], "F5 = View Racers");
  EXPECT_FALSE(shell::MainWindow.toolButtons[2]);
  EXPECT_FALSE(shell::MainWindowActive);
}

TEST_F(Startup, CommandLineRaceWithHeaderAndEmptyRacerFileOpensAsItIs) {
  LaterStart();
  testsupport::TempDir races;
  const std::string source = std::string(TRIV_TEST_DATA) + "/shell/header-without-racers/";
  // Works on copies, so the originals stay untouched and can serve as the reference for the
  // comparison below.
  for (const char* name : {"GS1.HDR", "GS1.RCR"}) fs::copy_file(source + name, races.file(name));
  shell::Main(races.file("GS1.HDR"));
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(racefile::RaceName, "GS1");
  // The message is built only when the check fails, and then the list has at least one entry, so
  // the index 0 is valid.
  EXPECT_TRUE(dialogs.Prompts().empty()) << "no new-race question: " << dialogs.Prompts()[0];
  // Opening the race must leave both files as they were, byte for byte.
  for (const char* name : {"GS1.HDR", "GS1.RCR"})
    EXPECT_EQ(testsupport::ReadFileBytes(races.file(name)),
              testsupport::ReadFileBytes(source + name))
        << name;
  EXPECT_EQ(racefile::RaceLevel, "NAT");
}

TEST_F(Startup, PointsListPeriodsComeFromTheIniBesideTheProgram) {
  LaterStart();
  // Copied before Main into the folder SetUp named as the program's, which is where the start
  // looks for it.
  fs::copy_file(std::string(TRIV_TEST_DATA) + "/shell/three-points-lists/Trivenko.ini",
                program.file("Trivenko.ini"));
  shell::Main("");
  EXPECT_EQ(shell::PointsListPeriodCount, 3);
}

// The data folder by the program's folder, with and without ~/Trivenko/Events.
TEST(DataFolderRule, Table) {
  // A plain TEST has no fixture, so the resets before and after are made by hand.
  testsupport::ResetAllState();
  const std::string home = shell::HomeDataFolder();
  // A trailing bin folder is dropped in any letter case, then a folder whose name starts with the
  // program's name is cut to that name: "TRIVENKO-6.27" gives "TRIVENKO", capitals kept, and
  // "Trivenko2/Bin" gives "Trivenko". System places such as /usr, /opt and Program Files fall back
  // to the home folder, as does an empty path. Backslashes become slashes and the drive letter
  // turns small, so "D:\Races" gives "d:/Races".
  struct Case {
    const char* programFolder;
    // When true, the home folder wins even over a program folder that would otherwise be used.
    bool events;
    std::string expected;
  } cases[] = {
      {"/home/ann/Trivenko/bin/", false, "/home/ann/Trivenko/"},
      {"/home/ann/apps/Trivenko2/Bin/", false, "/home/ann/apps/Trivenko/"},
      {"/home/ann/apps/TRIVENKO-6.27/", false, "/home/ann/apps/TRIVENKO/"},
      {"/home/ann/apps/vovovi/bin/", false, home},
      {"/usr/lib/trivenko/", false, home},
      {"/opt/Trivenko/bin/", false, home},
      {"/usr/local/trivenko/", false, home},
      {"C:\\Program Files\\Trivenko\\Bin", false, home},
      {"D:\\FIS\\ZeziZeroZuv\\Trivenko\\", false, home},
      {"D:\\Races\\Trivenko\\Bin", false, "d:/Races/Trivenko/"},
      {"/home/ann/Trivenko/bin/", true, home},
      {"", false, home},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::ChooseDataFolder(c.programFolder, c.events), c.expected)
        << c.programFolder << (c.events ? " with Events" : "");
  testsupport::ResetAllState();
}

}  // namespace
