// The forerunner file: its captions in either language, the run times, older files.
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordsFixture.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "platform/Text.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"

using namespace racefile;
using rectest::Left;

namespace {

class RecForerunnerFile : public rectest::RecordsTest {
 protected:
  // One record is three texts of 19 characters with two blanks between them, 19 + 2 + 19 + 2 + 19
  // = 61 bytes, and no line end.
  static std::string Record(const std::string& caption, const std::string& run1,
                            const std::string& run2) {
    return Left(caption, 19) + "  " + Left(run1, 19) + "  " + Left(run2, 19);
  }
};

TEST_F(RecForerunnerFile, WrittenByteForByteAndReadBack) {
  // Longer than its 19 places, so the last expected character is the V of VERY. Odd fields go to
  // the first run's column and even ones to the second.
  cFLD[1][1] = "SETTER ONE WITH A VERY LONG NAME";
  cFLD[2][1] = "SETTER TWO";
  cFLD[3][1] = "RUNNER A";
  cFLD[14][1] = "RUNNER Z";
  cFLD[15][1] = "45/43";
  cFLD[16][1] = "44/42";
  cFLD[17][1] = "9.3";
  // A start time of zero is written as blanks and reads back as empty text.
  cFLD[18][1] = "0";
  WriteForerunnerFile();
  const std::string expected =
      Record("COURSE SETTER:", "SETTER ONE WITH A V", "SETTER TWO") +
      Record("FORERUNNERS:", "RUNNER A", "") + Record("", "", "") + Record("", "", "") +
      Record("", "", "") + Record("", "", "") + Record("", "", "RUNNER Z") +
      Record("NO. OF GATES:", "45/43", "44/42") + Record("START TIME:", "9.30", "");
  EXPECT_EQ(testsupport::ReadFileBytes(Path("FOR")), expected);
  EXPECT_EQ(common::OpenFileCount(), 0);

  // Empties the tables so that the values checked below can come from the file alone.
  ResetFieldTables();
  EXPECT_EQ(ReadForerunnerFile(Path("FOR")), 0);
  EXPECT_EQ(cFLD[1][1], "SETTER ONE WITH A V");
  EXPECT_EQ(cFLD[14][1], "RUNNER Z");
  EXPECT_EQ(cFLD[15][1], "45/43");
  EXPECT_EQ(cFLD[17][1], "9.30");
  EXPECT_EQ(cFLD[18][1], "");
}

TEST_F(RecForerunnerFile, FrenchCaptionsReadTheSame) {
  common::LangIndex = 1;
  cFLD[1][1] = "TRACEUR";
  cFLD[17][1] = "10";
  WriteForerunnerFile();
  const std::string bytes = testsupport::ReadFileBytes(Path("FOR"));
  EXPECT_EQ(bytes.substr(0, 19), Left("TRACEUR:", 19));
  // The ninth record starts at byte 8 * 61 = 488. The accented letter must be a single byte, or
  // the columns behind it would shift.
  EXPECT_EQ(bytes.substr(8 * 61, 19), Left(platform::Utf8ToCp1252("HEURE DE DÉPART:"), 19));
  // Reading under the other language shows that the fields are found by position and not by
  // caption.
  common::LangIndex = 0;
  ResetFieldTables();
  ReadForerunnerFile(Path("FOR"));
  EXPECT_EQ(cFLD[1][1], "TRACEUR");
  EXPECT_EQ(cFLD[17][1], "10.00");
}

TEST_F(RecForerunnerFile, TenthRecordOfAnOlderFile) {
  std::string bytes;
  for (int r = 1; r <= 9; ++r) bytes += Record("", "R" + std::to_string(r), "");
  // The writer stops at nine records. From a tenth, the first value goes to field 19 and the
  // second, "11", is not taken over.
  bytes += Record("", "12", "11");
  testsupport::WriteFileBytes(Path("FOR"), bytes);
  EXPECT_EQ(ReadForerunnerFile(Path("FOR")), 0);
  EXPECT_EQ(cFLD[19][1], "12");
  EXPECT_EQ(cFLD[20][1], "");
}

// A result of 1 means nothing was read, for a missing file as for an empty one. The old field
// values remain, so a caller has to look at the result.
TEST_F(RecForerunnerFile, MissingOrEmptyFileKeepsTheFieldsAndIsNotCreated) {
  cFLD[1][1] = "KEPT";
  EXPECT_EQ(ReadForerunnerFile(Path("FOR")), 1);
  EXPECT_EQ(cFLD[1][1], "KEPT");
  EXPECT_FALSE(std::filesystem::exists(Path("FOR")));
  testsupport::WriteFileBytes(Path("FOR"), "");
  EXPECT_EQ(ReadForerunnerFile(Path("FOR")), 1);
  EXPECT_EQ(cFLD[1][1], "KEPT");
  EXPECT_TRUE(std::filesystem::exists(Path("FOR")));  // an empty file stays
}

}  // namespace
