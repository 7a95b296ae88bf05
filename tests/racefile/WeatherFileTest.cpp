// The weather file: its records, the F-value and penalties it carries, an empty file.
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordsFixture.h"
#include "common/FileNumbers.h"
#include "points/ParaFactors.h"
#include "racefile/FValues.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/WeatherFile.h"

using namespace racefile;
using rectest::Left;

namespace {

// The tests work through cFLD[1] to cFLD[10], which WriteWeatherFile turns into three records of
// 75 bytes and ReadWeatherFile turns back into fields and the numeric race values.
class RecWeatherFile : public rectest::RecordsTest {
 protected:
  // Sets all ten fields, so nothing is left over from an earlier write; the class level and the
  // two penalties vary because the reader's choice of penalties depends on them. The leading
  // nullptr lets the array use the fields' own numbers from 1.
  void Fill(const char* f8, const char* f9, const char* f10) {
    // clang-format off
    const char* values[] = {nullptr, "SUNNY", "HARD PACKED", "-5", "-2", "1010", "000.00",
                            "0", f8, f9, f10};
    // clang-format on
    for (int k = 1; k <= 10; ++k) cFLD[k][1] = values[k];
  }
};

TEST_F(RecWeatherFile, WrittenByteForByteAndReadBack) {
  Fill("2", "15", "500");
  WriteWeatherFile();
  // Three records of 75 bytes follow each other without line ends. The first holds 13 + 2 + 30 + 2
  // + 9 + 19 characters; the third repeats the 30 and 9 character columns for the minimum and
  // maximum penalty.
  const std::string expected =
      Left("WEATHER:", 13) + " 2" + Left("SUNNY", 30) + "  " + Left("SNOW:", 9) +
      Left("HARD PACKED", 19) +
      "TEMPERATURE:   START  -5  C  FINISH  -2  C  ADDER = 0  Z = 000.00  F = 1010" +
      std::string(15, ' ') + Left("15", 30) + "  " + Left("500", 9) + std::string(19, ' ');
  EXPECT_EQ(testsupport::ReadFileBytes(Path("WTH")), expected);
  EXPECT_EQ(common::OpenFileCount(), 0);

  // Empties the fields first, so the values compared below can only have come from the file.
  ResetFieldTables();
  RaceLevel = "FIS";
  FisRules = true;
  EXPECT_EQ(ReadWeatherFile(Path("WTH")), 0);
  const char* back[] = {nullptr,  "SUNNY", "HARD PACKED", "-5", "-2", "1010",
                        "000.00", "0",     "2",           "15", "500"};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(cFLD[k][1], back[k]) << k;
  EXPECT_EQ(RaceClassLevel, "2");
  EXPECT_DOUBLE_EQ(WeatherValue9, 15);
  EXPECT_DOUBLE_EQ(WeatherValue10, 500);
}

TEST_F(RecWeatherFile, ThreeDigitFValue) {
  Fill("", "", "");
  cFLD[5][1] = "730";
  WriteWeatherFile();
  // The F-value takes the last four places of record 2, offsets 71 to 74 after the 75 bytes of
  // record 1. A value of three digits is right-aligned there and read back without the blank.
  EXPECT_EQ(testsupport::ReadFileBytes(Path("WTH")).substr(75 + 71, 4), " 730");
  ReadWeatherFile(Path("WTH"));
  EXPECT_EQ(cFLD[5][1], "730");
}

TEST_F(RecWeatherFile, PenaltiesOfAFisRace) {
  struct Case {
    const char* level;
    const char* minimum;
    const char* maximum;
    bool thirdRecord;
    double v9, v10;
  };
  // The penalties in the file count only when both are given: 15 and 500 are used as they are, but
  // 15 without a maximum gives way to the level's own 8 and 999. Levels 1 to 4 give minimums of 6,
  // 8, 9 and 40. Level 5 has no such default, so the minimum becomes 0 and the maximum is left as
  // it was.
  const Case cases[] = {
      {"2", "15", "", true, 8, 999},   {"2", "15", "500", true, 15, 500},
      {"1", "", "", false, 6, 999},    {"3", "", "", true, 9, 999},
      {"4", "20", "", false, 40, 999}, {"5", "20", "", true, 0, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + "/" + c.minimum + "/" + c.maximum);
    Fill(c.level, c.minimum, c.maximum);
    WriteWeatherFile();
    if (!c.thirdRecord) {
      std::string bytes = testsupport::ReadFileBytes(Path("WTH"));
      // Keeps records 1 and 2 only, 150 bytes, to show that a file without the penalty record
      // falls back to the level's defaults.
      testsupport::WriteFileBytes(Path("WTH"), bytes.substr(0, 150));
    }
    RaceLevel = "FIS";
    FisRules = true;
    // A marker that shows whether the read assigned a maximum; it survives only for level 5.
    WeatherValue10 = 123;
    ReadWeatherFile(Path("WTH"));
    EXPECT_DOUBLE_EQ(WeatherValue9, c.v9);
    EXPECT_DOUBLE_EQ(WeatherValue10, c.v10);
    EXPECT_DOUBLE_EQ(ZFactor, 0);
  }
}

TEST_F(RecWeatherFile, SeriesUnderFisRulesHasNoClassLevel) {
  Fill("2", "15", "");
  WriteWeatherFile();
  cFLD[6][1] = "";
  RaceLevel = "SRS";
  FisRules = true;
  // The level stays visible in field 8, but in a series it is not taken over as the class level.
  // No penalty is derived either, so this 330 must survive the read.
  WeatherValue10 = 330;
  ReadWeatherFile(Path("WTH"));
  EXPECT_EQ(RaceClassLevel, "");
  EXPECT_EQ(cFLD[8][1], "2");
  EXPECT_DOUBLE_EQ(WeatherValue9, 0);
  EXPECT_DOUBLE_EQ(WeatherValue10, 330);
}

TEST_F(RecWeatherFile, NationalRaceSetsNoFactor) {
  Fill("", "15", "500");
  cFLD[6][1] = "012.50";
  cFLD[7][1] = "3";
  WriteWeatherFile();
  ResetFieldTables();
  RaceLevel = "NAT";
  FisRules = false;
  // Nonzero starting values show that the read actively clears these three, while the maximum
  // keeps its 330.
  ZFactor = CategoryAdder = WeatherValue9 = 7;
  WeatherValue10 = 330;
  ReadWeatherFile(Path("WTH"));
  EXPECT_DOUBLE_EQ(ZFactor, 0);
  EXPECT_DOUBLE_EQ(CategoryAdder, 0);
  EXPECT_DOUBLE_EQ(WeatherValue9, 0);
  EXPECT_DOUBLE_EQ(WeatherValue10, 330);
  EXPECT_EQ(cFLD[6][1], "012.50");
  EXPECT_EQ(cFLD[7][1], "3");
  EXPECT_EQ(cFLD[9][1], "15");
  EXPECT_EQ(cFLD[10][1], "500");

  // The same file read under FIS rules now yields 12.5 and 3, so the zeros above came from the
  // race's level and rules and not from the text in the file.
  RaceLevel = "FIS";
  FisRules = true;
  ReadWeatherFile(Path("WTH"));
  EXPECT_DOUBLE_EQ(ZFactor, 12.5);
  EXPECT_DOUBLE_EQ(CategoryAdder, 3);
}

TEST_F(RecWeatherFile, RecordTwoWithoutFinish) {
  testsupport::WriteFileBytes(
      Path("WTH"),
      Left("WEATHER:", 75) + Left("TEMPERATURE:   START  -5  C  END", 75) + Left("", 75));
  // A finish temperature left from an earlier read must be cleared when record 2 has no FINISH
  // part, or it would pass for this race's value.
  cFLD[4][1] = "old";
  ReadWeatherFile(Path("WTH"));
  EXPECT_EQ(cFLD[3][1], "-5");
  EXPECT_EQ(cFLD[4][1], "");
}

TEST_F(RecWeatherFile, EmptyFileIsRemoved) {
  testsupport::WriteFileBytes(Path("WTH"), "");
  EXPECT_EQ(ReadWeatherFile(Path("WTH")), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("WTH")));
  EXPECT_EQ(ReadWeatherFile(Path("WTH")), 1);  // missing: nothing is made
  EXPECT_FALSE(std::filesystem::exists(Path("WTH")));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecWeatherFile, BuildWeatherRecordIgnoresOtherKeys) {
  WeatherRec = "unchanged";
  // Key 2 selects no record to build, so the shared buffer must keep its content.
  BuildWeatherRecord(2);
  EXPECT_EQ(WeatherRec, "unchanged");
}

TEST_F(RecWeatherFile, DefaultFValues) {
  struct Case {
    const char* discipline;
    bool para;
    double f;
  };
  // Both " D" and "d" give 1250, so neither padding nor case matters there. KK depends on the para
  // switch: 870 without it, 0 with it. Unknown and empty disciplines give 0.
  const Case cases[] = {{" D", false, 1250}, {"d", false, 1250},  {" S", false, 730},
                        {" G", false, 1010}, {"SG", false, 1190}, {"SC", false, 1360},
                        {"AC", true, 1360},  {"KK", false, 870},  {"KK", true, 0},
                        {"SX", false, 0},    {"", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discipline);
    // Each case needs a fresh state, as the para switch set for AC would otherwise still be on for
    // the first KK. Path still works afterwards because it is built from the temporary folder and
    // not from the race state.
    testsupport::ResetAllState();
    RaceDiscipline = c.discipline;
    if (c.para) points::RaceParaFactors().SetParaActive();
    double f = -1;
    points::GetFValue(Path("WTH"), f);
    EXPECT_DOUBLE_EQ(f, c.f);
    EXPECT_FALSE(std::filesystem::exists(Path("WTH")));
  }
}

TEST_F(RecWeatherFile, FValueOfTheWeatherFileWins) {
  RaceDiscipline = " S";
  Fill("", "", "");
  cFLD[5][1] = "1100";
  WriteWeatherFile();
  double f = 0;
  points::GetFValue(Path("WTH"), f);
  EXPECT_DOUBLE_EQ(f, 1100);
  // A file of one record: record 2 is blank, the default applies and the file stays.
  std::string bytes = testsupport::ReadFileBytes(Path("WTH"));
  // Record 2, which carries the F-value, is gone, so 1100 gives way to the slalom default of 730.
  testsupport::WriteFileBytes(Path("WTH"), bytes.substr(0, 75));
  points::GetFValue(Path("WTH"), f);
  EXPECT_DOUBLE_EQ(f, 730);
  EXPECT_TRUE(std::filesystem::exists(Path("WTH")));
}

}  // namespace
