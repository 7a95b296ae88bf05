// Reading one section of an INI file whole, as the league registration file is read.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace {

TEST(IniFile, RawLinesInFileOrderWholeSection) {
  testsupport::TempDir dir;
  const std::string path = dir.file("LGR Registration.ini");
  // The input mixes LF, CRLF and a lone CR as line ends; the CR between ;comment and B=2 must
  // still split them into two entries, and the empty line must yield none.
  std::string text =
      "[VERSION]\nfirst\n[K1-GROUPS]\r\n  A = club one  \r\nlone line\r\n\r\n;comment\rB=2";
  std::string big;
  for (int i = 0; i < 500; ++i) big += "\r\nTeam" + std::to_string(i) + "=" + std::string(30, 'x');
  // A second header with the same name, whatever its case, must not extend the section, so C=dup
  // stays out of the result.
  text += big + "\r\n[k1-groups]\r\nC=dup\r\n[OTHER]\r\nZ=9\r\n";
  testsupport::WriteFileBytes(path, text);

  const auto lines = platform::ReadIniSection(path, "k1-Groups");
  // Four leading lines plus Team0 to Team499 make 504, which puts the last one at index 503.
  ASSERT_EQ(lines.size(), 504u);
  EXPECT_EQ(lines[0], "A = club one");
  EXPECT_EQ(lines[1], "lone line");
  EXPECT_EQ(lines[2], ";comment");
  EXPECT_EQ(lines[3], "B=2");
  EXPECT_EQ(lines[503], "Team499=" + std::string(30, 'x'));

  const std::string buffer = platform::ReadIniSectionBuffer(path, "VERSION");
  // The length 6 is given so that the expected string keeps the NUL that ends the line.
  EXPECT_EQ(buffer, std::string("first\0", 6));
  EXPECT_GT(platform::ReadIniSectionBuffer(path, "K1-GROUPS").size(), 4092u);
  EXPECT_TRUE(platform::ReadIniSection(path, "MISSING").empty());
  EXPECT_TRUE(platform::ReadIniSection(dir.file("none.ini"), "VERSION").empty());
}

// Paths in memory are Windows-1252; the program folder may hold accented letters.
TEST(IniFile, SectionIsReadFromAFolderWithAccentedName) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.path() / "Z\xC3\xBCrich");  // UTF-8 on disk
  testsupport::WriteFileBytes(dir.file("Z\xC3\xBCrich/LGR Registration.ini"),
                              "[VERSION]\r\nMajor=6\r\n");
  // One byte, FC, stands here for the two bytes C3 BC on disk, so the file is found only if the
  // path is converted.
  const std::string memoryPath = dir.folder() + "Z\xFCrich/LGR Registration.ini";
  EXPECT_EQ(platform::ReadIniSection(memoryPath, "version"), std::vector<std::string>{"Major=6"});
  EXPECT_EQ(platform::ReadIniSectionBuffer(memoryPath, "VERSION"), std::string("Major=6\0", 8));
}

}  // namespace
