// The racers of a report in the order of the chosen sort keys, with the start position as
// the last tie-break.
#include "reports/SortKeys.h"

#include "CompetitorRaces.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/SortSettings.h"

namespace {

using reportstest::FixtureRacer;

// The order is checked by record number, which stays the same however the racers are sorted.
class SortKeysTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    racefile::RaceLevel = "NAT";
  }
  // The record numbers in report order.
  static std::vector<int> Order() {
    std::vector<int> order;
    // SortRecNo is used from index 1, and RacerCount covers only the racers taken into the report.
    for (int i = 1; i <= racefile::RacerCount; ++i)
      order.push_back(racefile::SortRecNo[static_cast<size_t>(i)]);
    return order;
  }
  // Keys and directions as the sort dialogs leave them in the race's SRT file.
  static void ChooseKeys(const std::string& keys, const std::string& directions) {
    // The options go to the file first and are then loaded into memory, so a test must call this
    // before BuildSortKeys.
    reports::WriteSortOptions(keys, directions);
    shell::LoadSortSettings();
  }
  // Points are equal throughout, so only club, birth year and start can separate the racers. The
  // deleted record has start 0 and would lead its group if it were counted.
  void WriteClubRace() {
    const std::string deleted = racefile::kDeletedRacerName;
    // clang-format off
    reportstest::WriteRacers(Path("RCR"), {
        {"ADAMS Ann", "1000001", "MSA", "0100.00", "", "4", "U16", "2010"},
        {"BROWN Bob", "1000002", "ABC", "0100.00", "", "2", "U14", "2011"},
        {"CLARK Cal", "1000003", "MSA", "0100.00", "", "5", "U14", "2011"},
        {"DAVIS Dan", "1000004", "ABC", "0100.00", "", "1", "U14", "2011"},
        {"EVANS Eve", "1000005", "ABC", "0100.00", "", "3", "U16", "2009"},
        {"FOX Finn",  "0000000", "MSA", "0100.00", "", "6", "U14", "2011"},
        {"GRAY Gus",  "1000007", "ABC", "0100.00", "", "7", "U8",  "2017"},
        {deleted,     "1000008", "ABC", "0100.00", "", "0", "U14", "2011"},
        {"HILL Hal",  "1000009", "MSA", "0100.00", "", "8", "U14", "2011"},
        {"IVES Ivy",  "",        "MSA", "0100.00", "", "9", "U14", "2011"},
    });
    // clang-format on
  }
};

TEST_F(SortKeysTest, ClubAscendingThenYoungestFirstInStartOrder) {
  WriteClubRace();
  ChooseKeys("CB", "A,D");
  int groupField = -1;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(racefile::RacerRecordCount, 10);
  // ABC comes before MSA, and 2011 before 2009 or 2010 within a club. Records 4 and 2 tie on both
  // keys and follow their starts, 1 and 2.
  EXPECT_EQ(Order(), (std::vector<int>{4, 2, 5, 3, 9, 1}));
  // The group field is that of the first key, here the club.
  EXPECT_EQ(groupField, 19);
  // Key values are held by place in the sorted order, not by record number, and padded to ten
  // characters: place 1 is record 4.
  EXPECT_EQ(reports::SortKeyValues[1][1], "ABC       ");
  EXPECT_EQ(reports::SortKeyValues[1][2], "2011      ");
  EXPECT_FLOAT_EQ(racefile::SortValue[1], 1.0f);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(SortKeysTest, ZeroCardsAndSpecialCategoriesOnlyWithOptionZ) {
  WriteClubRace();
  ChooseKeys("CB", "A,D");
  int groupField = 0;
  reports::RptIncZeroCards = true;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(racefile::RacerCount, 9);
  // Only the deleted record stays out. GRAY, born 2017, now leads ABC, and FOX and IVES join the
  // MSA racers of 2011 by start.
  EXPECT_EQ(Order(), (std::vector<int>{7, 4, 2, 5, 3, 6, 9, 10, 1}));
  reports::RptIncZeroCards = false;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(racefile::RacerCount, 6);  // card 0000000, blank card and U8 left out
}

TEST_F(SortKeysTest, CategoriesSortInAgeOrder) {
  racefile::RaceLevel = "SRS";  // no category is special in a series race
  // clang-format off
  reportstest::WriteRacers(Path("RCR"), {
      {"A", "1", "", "", "", "1", "U12"},
      {"B", "2", "", "", "", "2", "U10"},
      {"C", "3", "", "", "", "3", "U6"},
      {"D", "4", "", "", "", "4", "U8"},
  });
  // clang-format on
  ChooseKeys("D", "A");
  int groupField = 0;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(Order(), (std::vector<int>{3, 4, 2, 1}));
  // The key holds U06 for U6, since as plain text U10 and U12 would sort before U6.
  EXPECT_EQ(reports::SortKeyValues[1][1], "U06       ");
  EXPECT_EQ(groupField, 8);
  ChooseKeys("D", "D");
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(SortKeysTest, WithoutKeysTheTieBreakAloneOrders) {
  WriteClubRace();
  ChooseKeys("", "");
  int groupField = 35;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(Order(), (std::vector<int>{4, 2, 5, 1, 3, 9}));
  EXPECT_EQ(groupField, 35);  // no key in use: left alone
  // This direction belongs to the tie-break alone; the sort keys carry their own.
  reports::BuildSortKeys("", 6, "D", groupField);
  EXPECT_EQ(Order(), (std::vector<int>{9, 3, 1, 5, 2, 4}));
}

TEST_F(SortKeysTest, NoRacerFileLeavesNothing) {
  ChooseKeys("C", "A");
  int groupField = 7;
  reports::BuildSortKeys("", 6, "A", groupField);
  EXPECT_EQ(racefile::RacerCount, 0);
  EXPECT_EQ(racefile::RacerRecordCount, 0);
  // A club key is chosen, yet without racers the group field keeps the caller's value.
  EXPECT_EQ(groupField, 7);
  EXPECT_FALSE(std::filesystem::exists(Path("RCR")));
}

}  // namespace
