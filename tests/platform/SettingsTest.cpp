#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Settings.h"
#include "support/TempDir.h"

namespace {

const char* kApp = "Trivenko";

std::string FileBytes(const char* app = kApp) {
  return testsupport::ReadFileBytes(platform::SettingsFilePath(app));
}

// The file's identity: a rewrite puts a new file in place.
ino_t FileIdentity() {
  struct stat st {};
  if (stat(platform::SettingsFilePath(kApp).c_str(), &st) != 0) return 0;
  return st.st_ino;
}

// The saves of a command that writes many keys (and removes one).
void SaveMany(const char* app) {
  platform::SaveSetting(app, "Settings", "CLCSzeFnt", "9.5");
  platform::SaveSetting(app, "Settings", "CLCLftMrg", ".5");
  platform::SaveSetting(app, "Paths", "Race Path", "/races/Z\xFCrich/");
  platform::SaveSetting(app, "Settings", "Look", "Lst");
  platform::DeleteSetting(app, "Settings", "Old");
  platform::SaveSetting(app, "Settings", "Field Help", "");
}

}  // namespace

TEST(Settings, SaveAndReadUnderTemporaryHome) {
  testsupport::ClearTemporaryHome();
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Last Path", "none"), "none");
  platform::SaveSetting("Trivenko", "Paths", "Last Path", "/races/Z\xFCrich/");
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Last Path"), "/races/Z\xFCrich/");
  EXPECT_EQ(platform::GetSetting("Trivenko", "Settings", "Last Path", "x"), "x");
  EXPECT_TRUE(std::filesystem::exists(platform::SettingsFilePath("Trivenko")));
  EXPECT_EQ(platform::SettingsFilePath("Trivenko").rfind(std::getenv("HOME"), 0), 0u);
  platform::DeleteSetting("Trivenko", "Paths", "Last Path");
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Last Path", "gone"), "gone");
}

TEST(Settings, SaveOutsideABatchIsInTheFileAtOnce) {
  testsupport::ClearTemporaryHome();
  platform::SaveSetting(kApp, "Settings", "Look", "Lst");
  EXPECT_NE(FileBytes().find("Look=Lst"), std::string::npos) << FileBytes();
  platform::DeleteSetting(kApp, "Settings", "Look");
  EXPECT_EQ(FileBytes().find("Look"), std::string::npos) << FileBytes();
}

TEST(Settings, BatchWritesTheFileOnceWhenTheOutermostBatchEnds) {
  testsupport::ClearTemporaryHome();
  platform::SaveSetting(kApp, "Settings", "Old", "1");
  const std::string before = FileBytes();
  {
    const platform::SettingsBatch outer;
    {
      const platform::SettingsBatch inner;
      SaveMany(kApp);
    }
    // Reads see the saves; the file does not hold them yet, not even after the inner batch.
    EXPECT_EQ(platform::GetSetting(kApp, "Settings", "CLCSzeFnt"), "9.5");
    EXPECT_EQ(platform::GetSetting(kApp, "Settings", "Old", "gone"), "gone");
    EXPECT_EQ(platform::GetSetting(kApp, "Settings", "Field Help", "none"), "");
    EXPECT_EQ(FileBytes(), before);
  }
  // The same file, byte for byte, as the same saves made one at a time.
  platform::SaveSetting("Trivenko One By One", "Settings", "Old", "1");
  SaveMany("Trivenko One By One");
  EXPECT_EQ(FileBytes(), FileBytes("Trivenko One By One"));
  EXPECT_NE(FileBytes().find("CLCLftMrg=.5"), std::string::npos) << FileBytes();
  EXPECT_EQ(FileBytes().find("Old"), std::string::npos) << FileBytes();
}

TEST(Settings, FlushWritesWhatAnOpenBatchHolds) {
  testsupport::ClearTemporaryHome();
  const platform::SettingsBatch batch;
  platform::SaveSetting(kApp, "Settings", "Language", "2");
  EXPECT_EQ(FileBytes().find("Language"), std::string::npos);
  platform::FlushSettings();
  EXPECT_NE(FileBytes().find("Language=2"), std::string::npos) << FileBytes();
  platform::SaveSetting(kApp, "Settings", "Language", "1");
  EXPECT_EQ(platform::GetSetting(kApp, "Settings", "Language"), "1");
}

TEST(Settings, SavingTheStoredValueAgainLeavesTheFileAsItIs) {
  testsupport::ClearTemporaryHome();
  platform::SaveSetting(kApp, "Paths", "Triv Path", "/data/");
  const ino_t written = FileIdentity();
  ASSERT_NE(written, 0u);
  platform::SaveSetting(kApp, "Paths", "Triv Path", "/data/");
  platform::DeleteSetting(kApp, "Paths", "Never Stored");
  {
    const platform::SettingsBatch batch;
    platform::SaveSetting(kApp, "Paths", "Triv Path", "/data/");
  }
  EXPECT_EQ(FileIdentity(), written);
  // An empty text is a value of its own, unlike a missing key.
  platform::SaveSetting(kApp, "Paths", "Last Path", "");
  EXPECT_NE(FileIdentity(), written);
  EXPECT_EQ(platform::GetSetting(kApp, "Paths", "Last Path", "none"), "");
}

TEST(Settings, AFileThatCannotBeWrittenIsPassedOverSilently) {
  // A folder where the file should be: nothing can be written, in a batch or out of one.
  testsupport::ClearTemporaryHome();
  std::filesystem::create_directories(platform::SettingsFilePath(kApp));
  platform::SaveSetting(kApp, "Settings", "Look", "Lst");
  {
    const platform::SettingsBatch batch;
    SaveMany(kApp);
  }
  EXPECT_TRUE(std::filesystem::is_directory(platform::SettingsFilePath(kApp)));
  std::filesystem::remove_all(platform::SettingsFilePath(kApp));
}
