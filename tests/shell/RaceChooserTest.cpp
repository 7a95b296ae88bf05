// The data folder of a path, the folder chooser and the picker's new-folder command.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/StringTable.h"
#include "platform/Settings.h"
#include "selftest/DialogScript.h"
#include "shell/RaceChooser.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The tests change process-wide state such as saved settings, the picker handler and the self-test
// flags, so the reset runs on both sides of each test. The dialogs and dir members are built
// before SetUp and destroyed after TearDown, so both exist during either reset.
class RaceChooser : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::ScriptedDialogs dialogs;
  testsupport::TempDir dir;
};

// The search for the word ignores case and stops at its first match. What follows the match is
// dropped, even inside the same folder name: Trivenko2 gives Trivenko, and MyTrivenkoFiles keeps
// its front part and gives MyTrivenko. Backslashes become slashes and the drive letter becomes
// lower case, while the matched word keeps its own case. A path without the word, or a blank one,
// gives the home data folder.
TEST_F(RaceChooser, DataFolderIsThePathCutAfterTheProductWord) {
  const std::string home = shell::HomeDataFolder();
  EXPECT_EQ(home, std::string(getenv("HOME")) + "/Trivenko/");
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
  platform::SaveSetting(common::kProgramTitle, "Paths", "Triv Outputs", "/old/out/");
  std::vector<shell::FolderPickerRequest> asked;
  std::string answer = dir.folder();
  // The handler captures answer by reference, so clearing answer further down turns the same
  // handler into a cancelled picker.
  shell::SetFolderPickerHandler([&](const shell::FolderPickerRequest& r) {
    asked.push_back(r);
    return answer;
  });
  EXPECT_EQ(shell::ChooseFolder("Pick the output folder", "*.csv", "Triv Outputs"), dir.folder());
  // A fatal check, because the next lines index asked[0].
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Pick the output folder");
  EXPECT_EQ(asked[0].startFolder, "/old/out/");
  EXPECT_EQ(asked[0].pattern, "*.csv");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), dir.folder());

  answer.clear();  // Cancel keeps the remembered folder
  EXPECT_EQ(shell::ChooseFolder("Again", "*.xml", "Triv Outputs"), "");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), dir.folder());
}

TEST_F(RaceChooser, ChooseFolderInTheSelfTestShowsAndRemembersNothing) {
  platform::SaveSetting(common::kProgramTitle, "Paths", "Exchange Paths", "/old/exchange/");
  selftest::SelfTestMode = true;
  selftest::SelfTestFolder = "/st/work/";
  bool shown = false;
  shell::SetFolderPickerHandler([&](const shell::FolderPickerRequest&) {
    shown = true;
    return std::string("/elsewhere/");
  });
  // Both calls get the self-test folder although the second key has a remembered folder of its
  // own, so the self test takes precedence over the saved path.
  EXPECT_EQ(shell::ChooseFolder("Output Folder", "*.csv", "Triv Outputs"), "/st/work/");
  EXPECT_EQ(shell::ChooseFolder("Ladder", "*.Ldr", "Exchange Paths"), "/st/work/");
  EXPECT_FALSE(shown);
  EXPECT_EQ(selftest::DialogLog,
            "[GetDir] Output Folder -> /st/work/\r\n[GetDir] Ladder -> /st/work/\r\n");
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Exchange Paths"),
            "/old/exchange/");
  // This key was never saved in the test, and an absent setting reads as empty, so the self-test
  // folder was not written to it.
  EXPECT_EQ(platform::GetSetting(common::kProgramTitle, "Paths", "Triv Outputs"), "");
}

TEST_F(RaceChooser, NewFolderIsMadeInsideTheSelectedOne) {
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
  // The names hold a slash or a backslash, or are the parent folder itself. Even x/../../y, which
  // starts with an ordinary name, is refused.
  for (const std::string name : {"../escape", "..", "a/b", "sub\\dir", "x/../../y"}) {
    // A new script for each name, so that the warning found below was raised by this name and not
    // by an earlier one.
    testsupport::ScriptedDialogs asked;
    asked.AnswerInput("Enter New Folder Name", name, 1);
    EXPECT_EQ(shell::MakeNewFolder(dir.folder()), "") << name;
    EXPECT_TRUE(asked.WasAsked("Names CAN NOT contain")) << name;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape"));
}

TEST_F(RaceChooser, NewFolderCancelledMakesNothing) {
  // The name is filled in but the button value is 0, so the button decides and the typed text is
  // ignored.
  dialogs.AnswerInput("Enter New Folder Name", "Spring", 0);
  EXPECT_EQ(shell::MakeNewFolder(dir.folder()), "");
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
