// The data folder of a path, the folder chooser and the picker's new-folder command.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/DialogScript.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Chooser settings, handlers and the self-test mode are global, so each test starts and ends with
// a reset. The handlers that tests install refer to local variables and must not be called once
// the test body has ended.
class RaceChooser : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::ScriptedDialogs dialogs;
  testsupport::TempDir dir;
};

TEST_F(RaceChooser, DataFolderIsThePathCutAfterTheProductWord) {
  const std::string home = shell::HomeDataFolder();
  EXPECT_EQ(home, std::string(getenv("HOME")) + "/Trivenko/");
  // The word is found in either letter case, also inside a longer folder name, and the path is cut
  // right behind its first occurrence: Trivenko2 becomes Trivenko. Backslashes turn into slashes
  // and the drive letter becomes small, while the word keeps the case it has in the path. A path
  // without the word gives the home data folder.
  struct Case {
    const char* path;
    std::string expected;
  } cases[] = {
      {"C:\\Program Files\\Trivenko\\Bin", "c:/Program Files/Trivenko/"},
      {"C:/Apps/Trivenko2/Bin", "c:/Apps/Trivenko/"},
      {"D:\\Apps\\Vovovi", home},
      {"", home},
      {"   ", home},
      {"/srv/trivenko/bin/trivenko.exe", "/srv/trivenko/"},
      {"/srv/MyTrivenkoFiles/x", "/srv/MyTrivenko/"},
      {"/home/j.doe/Trivenko/bin", "/home/j.doe/Trivenko/"},
      {"/a/Trivenko/b/Trivenko/c", "/a/Trivenko/"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::GetDataFolder(c.path), c.expected) << c.path;
}

TEST_F(RaceChooser, ChooseFolderRemembersANewChoiceOnly) {
  const std::string old = dir.folder() + "old/out/";
  // The remembered folder must exist, because the chooser does not open in one that is gone.
  fs::create_directories(old);
  platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", old);
  std::vector<shell::FolderPickerRequest> asked;
  std::string answer = dir.folder();
  // The handler refers to the answer variable itself, so changing that variable later changes what
  // the next call returns.
  shell::SetFolderPickerHandler([&](const shell::FolderPickerRequest& r) {
    asked.push_back(r);
    return answer;
  });
  EXPECT_EQ(shell::ChooseFolder("Pick the output folder", "*.csv", "Triv Outputs"), dir.folder());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Pick the output folder");
  EXPECT_EQ(asked[0].startFolder, old);
  EXPECT_EQ(asked[0].pattern, "*.csv");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), dir.folder());

  // An empty answer stands for Cancel and must not overwrite the setting.
  answer.clear();  // Cancel keeps the remembered folder
  EXPECT_EQ(shell::ChooseFolder("Again", "*.xml", "Triv Outputs"), "");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), dir.folder());
}

// Each kind of file keeps its own folder; a kind without one (or whose folder is gone)
// opens in the open race's folder, and without a race in the data folder.
TEST_F(RaceChooser, EveryChooserOpensInItsRememberedFolderElseTheRaceElseTheData) {
  const std::string points = dir.folder() + "lists/";
  const std::string times = dir.folder() + "times/";
  const std::string race = dir.folder() + "races/";
  const std::string data = dir.folder() + "Trivenko/";
  // These four folders exist; "gone/" further down is deliberately not made.
  for (const std::string& f : {points, times, race, data}) fs::create_directories(f);
  shell::DataFolder = data;
  std::vector<std::string> starts;
  std::string answer;
  // Both handlers append to the same list, so its indexes follow the order of the calls: 0 and 1
  // without a race, 2 to 5 for the choices per kind, 6 and 7 with a race open.
  shell::SetFileDialogHandler([&](const shell::FileDialogRequest& r) {
    starts.push_back(r.startFolder);
    return answer;
  });
  shell::SetFolderPickerHandler([&](const shell::FolderPickerRequest& r) {
    starts.push_back(r.startFolder);
    return std::string();
  });
  const std::string filter = "Points (*.txt)|*.txt";

  // Nothing remembered, no race: the data folder, for files and for folders alike.
  shell::ChooseFileLastPath("Points", "Points Path", filter);
  shell::ChooseFolder("XML", "*.xml", "Triv Outputs");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], data);
  EXPECT_EQ(starts[1], data);

  // A choice is remembered per kind: the points list's folder is not the run times'.
  answer = points + "list.txt";
  shell::ChooseFileLastPath("Points", "Points Path", filter);
  answer = times + "run1.txt";
  shell::ChooseFileLastPath("Times", "Last Path", filter);
  answer.clear();
  shell::ChooseFileLastPath("Points", "Points Path", filter);
  shell::ChooseFileLastPath("Times", "Last Path", filter);
  ASSERT_EQ(starts.size(), 6u);
  // The folder remembered from a chosen file comes back without its closing slash.
  EXPECT_EQ(starts[4] + "/", points);
  EXPECT_EQ(starts[5] + "/", times);

  // With a race open, a kind never chosen and a folder that is gone open in the race's.
  racefile::RaceOpen = true;
  racefile::RaceFolder = race;
  platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", dir.folder() + "gone/");
  shell::ChooseFileLastPath("Factors", "FACTOR PATH", filter);
  shell::ChooseFolder("XML", "*.xml", "Triv Outputs");
  ASSERT_EQ(starts.size(), 8u);
  EXPECT_EQ(starts[6], race);
  EXPECT_EQ(starts[7], race);
}

TEST_F(RaceChooser, ChooseFolderInTheSelfTestShowsAndRemembersNothing) {
  // One kind has a remembered folder and the other has none; neither setting may change in the
  // self-test.
  platform::SaveSetting(common::kProgramTitle, "Paths", "Exchange Paths", "/old/exchange/");
  selftest::SelfTestMode = true;
  selftest::SelfTestFolder = "/st/work/";
  bool shown = false;
  // The answer differs from the self-test folder, so a picker that was shown by mistake would also
  // be seen in the returned path.
  shell::SetFolderPickerHandler([&](const shell::FolderPickerRequest&) {
    shown = true;
    return std::string("/elsewhere/");
  });
  EXPECT_EQ(shell::ChooseFolder("Output Folder", "*.csv", "Triv Outputs"), "/st/work/");
  EXPECT_EQ(shell::ChooseFolder("Ladder", "*.Ldr", "Exchange Paths"), "/st/work/");
  EXPECT_FALSE(shown);
  // In place of the picker, each call leaves one log line with its title and the folder it gave.
  EXPECT_EQ(selftest::DialogLog,
            "[GetDir] Output Folder -> /st/work/\r\n[GetDir] Ladder -> /st/work/\r\n");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Exchange Paths"),
            "/old/exchange/");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), "");
}

TEST_F(RaceChooser, NewFolderIsMadeInsideTheSelectedOne) {
  // The scripted answer holds the typed text and the button, where 1 is OK.
  dialogs.Answer("Enter New Folder Name", "Spring", 1);
  const std::string made = shell::MakeNewFolder(dir.folder());
  EXPECT_EQ(made, dir.file("Spring"));
  EXPECT_TRUE(fs::is_directory(made));
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_TRUE(dialogs.Views()[0].hasInput);
  EXPECT_EQ(dialogs.Views()[0].title, "Trivenko Query");
}

TEST_F(RaceChooser, NewFolderNamesThatLeaveTheFolderAreRefused) {
  testsupport::TempDir outside;
  // Both kinds of slash are refused, and so is ".." alone, since each could lead to a folder other
  // than a direct child of the selected one. Each name gets its own dialogs, so the message must
  // appear every time.
  for (const std::string name : {"../escape", "..", "a/b", "sub\\dir", "x/../../y"}) {
    testsupport::ScriptedDialogs asked;
    asked.AnswerInput("Enter New Folder Name", name, 1);
    EXPECT_EQ(shell::MakeNewFolder(dir.folder()), "") << name;
    EXPECT_TRUE(asked.WasAsked("Names CAN NOT contain")) << name;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  // "../escape" would have landed here, beside the selected folder, where the check for an empty
  // folder cannot see it.
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape"));
}

TEST_F(RaceChooser, NewFolderCancelledMakesNothing) {
  // Button 0 is Cancel, and the text typed before it must not count.
  dialogs.AnswerInput("Enter New Folder Name", "Spring", 0);
  EXPECT_EQ(shell::MakeNewFolder(dir.folder()), "");
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
