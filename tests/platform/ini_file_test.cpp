#include <gtest/gtest.h>

#include <filesystem>

#include "platform/IniFile.h"
#include "support/TempDir.h"

// Paths in memory are Windows-1252; the program folder may hold accented letters.
TEST(IniFile, SectionIsReadFromAFolderWithAccentedName) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.path() / "Z\xC3\xBCrich");  // UTF-8 on disk
  testsupport::WriteFileBytes(dir.file("Z\xC3\xBCrich/LGR Registration.ini"),
                              "[VERSION]\r\nMajor=6\r\n");
  const std::string memoryPath = dir.folder() + "Z\xFCrich/LGR Registration.ini";
  EXPECT_EQ(platform::ReadIniSection(memoryPath, "version"), std::vector<std::string>{"Major=6"});
  EXPECT_EQ(platform::ReadIniSectionBuffer(memoryPath, "VERSION"), std::string("Major=6\0", 8));
}
