// The points-list periods of the program INI file, and the sort state from a race's
// sort options.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Dates.h"
#include "common/DebugLog.h"
#include "points/PointsListPeriods.h"
#include "racefile/RaceState.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "session/CalcState.h"
#include "session/ProgramFacts.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the reading of the points-list periods and of a race's sort options against small files in
// temporary folders, then checks the global state each reader leaves. A period test puts an INI
// file in the program or data folder, calls the section reader and compares the stored start and
// end with dates turned into hours since 1900. A sort test writes the race's SRT file, loads it
// and checks the key table, field numbers and flags. Both fixtures reset the shared state before
// and after each test, since the readers report through globals.
long Hours(int year, int month, int day) {
  common::DateValue d;
  d.year = year;
  d.month = month;
  d.day = day;
  return common::HoursSince1900(d);
}

class PointsListPeriods : public ::testing::Test {
 protected:
  // The reset comes first, because the folders set after it are part of the global state the
  // readers use.
  void SetUp() override {
    testsupport::ResetAllState();
    shell::ProgramFolder = program.folder();
    shell::DataFolder = data.folder();
  }
  void TearDown() override { testsupport::ResetAllState(); }
  // The folder is joined to the file name as it stands, so it must end with a separator.
  void UseIni(const std::string& fixture, const std::string& folder) {
    fs::copy_file(std::string(TRIV_TEST_DATA) + "/shell/" + fixture + "/Trivenko.ini",
                  folder + "Trivenko.ini", fs::copy_options::overwrite_existing);
  }
  testsupport::TempDir program;
  testsupport::TempDir data;
};

TEST_F(PointsListPeriods, ListNumberIsThePositionInTheSection) {
  UseIni("three-points-lists", program.folder());
  shell::ReadPointsListSection();
  ASSERT_EQ(shell::PointsListPeriodCount, 3);
  EXPECT_EQ(racefile::IniFilePath, program.folder() + "Trivenko.ini");
  EXPECT_EQ(racefile::IniSectionLength, 90);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_EQ(shell::PointsListPeriods[1][1], Hours(2023, 7, 1));
  EXPECT_EQ(shell::PointsListPeriods[1][2], Hours(2023, 7, 31));
  // List 3 is the third line (September), whatever its key says.
  EXPECT_EQ(shell::PointsListPeriods[3][1], Hours(2023, 9, 1));
  EXPECT_EQ(shell::PointsListPeriods[3][2], Hours(2023, 9, 30));
  // The last day of a period still holds a race dated that day.
  EXPECT_LE(Hours(2023, 7, 31), shell::PointsListPeriods[1][2]);
}

TEST_F(PointsListPeriods, TheDataFolderIniServesWhenNoneIsBesideTheProgram) {
  UseIni("three-points-lists", data.folder());
  shell::ReadPointsListSection();
  EXPECT_EQ(racefile::IniFilePath, data.folder() + "Trivenko.ini");
  EXPECT_EQ(shell::PointsListPeriodCount, 3);

  testsupport::WriteFileBytes(program.file("Trivenko.ini"), "");  // empty: not used
  shell::ReadPointsListSection();
  EXPECT_EQ(racefile::IniFilePath, data.folder() + "Trivenko.ini");
}

// Two cases give the same result: no INI file in either folder, then a non-empty one that holds
// only another section.
TEST_F(PointsListPeriods, NoFileOrNoSectionGivesNoPeriodsAndSetsRptCancel) {
  shell::ReadPointsListSection();
  EXPECT_EQ(shell::PointsListPeriodCount, 0);
  EXPECT_TRUE(results::RptCancel);
  testsupport::WriteFileBytes(program.file("Trivenko.ini"), "[OTHER]\r\nA=1\r\n");
  shell::ReadPointsListSection();
  EXPECT_EQ(shell::PointsListPeriodCount, 0);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(racefile::IniSectionLength, 0);
}

TEST_F(PointsListPeriods, BadOrCutDatesAreLoggedAndTheirSlotStaysEmpty) {
  // The log file has to exist before the section is read, because the messages about bad dates are
  // looked up in it below.
  common::DebugLog().CreateLogFile("Trivenko");
  UseIni("bad-points-list-dates", program.folder());
  shell::ReadPointsListSection();
  ASSERT_EQ(shell::PointsListPeriodCount, 5) << "every line keeps its list number";
  EXPECT_EQ(shell::PointsListPeriods[1][1], Hours(2023, 7, 1));
  for (int bad : {2, 3, 4}) {
    EXPECT_EQ(shell::PointsListPeriods[bad][1], 0) << bad;
    EXPECT_EQ(shell::PointsListPeriods[bad][2], 0) << bad;
  }
  // The good fifth line stays in slot 5; dropping the three bad lines would have moved it to slot
  // 2.
  EXPECT_EQ(shell::PointsListPeriods[5][2], Hours(2023, 10, 31));
  const std::string log = testsupport::ReadFileBytes(common::DebugLog().LogPath());
  EXPECT_NE(log.find("Points list 2: no valid dates in \"LIST2=2,08-01-2023,08-3\""),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Points list 3"), std::string::npos);
  EXPECT_NE(log.find("Points list 4"), std::string::npos);
  EXPECT_EQ(log.find("Points list 5"), std::string::npos);
}

class SortSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
  }
  void TearDown() override { testsupport::ResetAllState(); }
  // The first line holds one sort letter per position, the second the directions separated by
  // commas.
  void Srt(const std::string& bytes) { testsupport::WriteFileBytes(dir.file("SL1.SRT"), bytes); }
  testsupport::TempDir dir;
};

TEST_F(SortSettings, LettersAndDirectionsFillTheKeys) {
  Srt("CN\r\nD,A\r\n");
  reports::SrtByBirthYear = true;  // cleared first
  shell::LoadSortSettings();
  EXPECT_EQ(shell::SortKeyTable[1][1], "C");
  EXPECT_EQ(shell::SortKeyTable[1][2], "D");
  EXPECT_EQ(shell::SortKeyTable[2][1], "N");
  EXPECT_EQ(shell::SortKeyTable[2][2], "A");
  EXPECT_EQ(shell::SortKeyFields[1], 3);
  EXPECT_EQ(shell::SortKeyFields[2], 20);
  EXPECT_TRUE(reports::SrtByClub);
  EXPECT_TRUE(reports::SrtByNation);
  EXPECT_FALSE(reports::SrtByBirthYear);
}

// Directions are dealt out to the non-blank letters in turn: with "N B" and "A,D", N takes A,
// position 2 stays empty, and B in position 3 takes D, the second direction.
TEST_F(SortSettings, ABlankLetterSkipsItsPositionButNoDirection) {
  Srt("N B\r\nA,D\r\n");
  shell::LoadSortSettings();
  EXPECT_EQ(shell::SortKeyTable[1][1], "N");
  EXPECT_EQ(shell::SortKeyTable[2][1], "");
  EXPECT_EQ(shell::SortKeyFields[2], 0);
  EXPECT_EQ(shell::SortKeyTable[3][1], "B");
  EXPECT_EQ(shell::SortKeyTable[3][2], "D");
  EXPECT_EQ(shell::SortKeyFields[3], 19);
}

TEST_F(SortSettings, EveryLetterAndNoFile) {
  Srt("DGXCN\r\nA,A,A,D,D\r\n");
  // D gives field 8 and G field 35, while X keeps its letter in the table but gets field 0.
  shell::LoadSortSettings();
  EXPECT_EQ(shell::SortKeyFields[1], 8);
  EXPECT_EQ(shell::SortKeyFields[2], 35);
  EXPECT_EQ(shell::SortKeyFields[3], 0) << "an unknown letter sorts on nothing";
  EXPECT_EQ(shell::SortKeyTable[3][1], "X");
  EXPECT_TRUE(reports::SrtByCategory && reports::SrtByGroup && reports::SrtByClub &&
              reports::SrtByNation);

  fs::remove(dir.file("SL1.SRT"));
  // With the file gone, the second load must clear all five positions and the flags that the first
  // load filled.
  shell::LoadSortSettings();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(shell::SortKeyTable[i][1], "") << i;
    EXPECT_EQ(shell::SortKeyFields[i], 0) << i;
  }
  EXPECT_FALSE(reports::SrtByCategory || reports::SrtByGroup || reports::SrtByClub ||
               reports::SrtByNation || reports::SrtByBirthYear);
}

}  // namespace
