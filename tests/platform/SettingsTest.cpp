#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Settings.h"
#include "support/TempDir.h"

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
