// The small draw-board labels: SDW files compared with their expected files, the label
// columns, the pages of ten rows of three and the order by race level.
#include "reports/SmallDrawLabels.h"

#include <cstdlib>

#include "CardRaces.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "reports/ViewerState.h"

namespace {

using reportstest::ExpectGolden;
using reportstest::FixtureRacer;
using reportstest::Lines;
using reportstest::SplitPages;
using testsupport::ReadFileBytes;

// Name, card, points, bib and start all rise with the number, so racer 31 comes last in points
// order. Racer 7 becomes "RACER07 Rita" with points "0007.00"; from 100 on the numbers would
// outgrow the two-digit padding.
std::vector<FixtureRacer> ManyRacers(int count) {
  std::vector<FixtureRacer> racers;
  for (int i = 1; i <= count; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    racers.push_back({"RACER" + n + " Rita", "1000" + n, "CLB", "00" + n + ".00", n, n});
  }
  return racers;
}

class SmallDrawLabelsTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // Set after the base SetUp, which resets the global state; the counter stands in for the
    // viewer window.
    reports::ShowReportViewer = [this] { ++viewerShown; };
    UseLevel("NAT");
  }
  void UseLevel(const std::string& level) {
    reportstest::SetRaceHeader(Path("HDR"), " S", "M", level);
    // The header is read back because writing the file alone does not put the level into memory. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  std::string File() { return ReadFileBytes(Path("SDW")); }
  int viewerShown = 0;
};

TEST_F(SmallDrawLabelsTest, LabelColumns) {
  // clang-format off
  reportstest::WriteRacers(Path("RCR"), {
      {"ADAMS Ann", "104567", "ABC", "0012.34", " 7", "", "", "", "CAN", "F", "", "U16"},
      {"BAKER Bea", "5",      "MSABC", "1234.50", "123", "", "", "", "", "", "", "PARA-LW10A"},
      {"CARTER-LONGFELLOW Christopher Max", "", "", "", "", "", "", "", "USA", "M", "", ""},
  });
  // clang-format on
  reports::RACERSDW();
  ExpectGolden(Path("SDW"), "three-racers.SDW");
  const auto lines = Lines(File());
  // Three top lines, one row of five label lines, the line that closes a full row, and the
  // form-feed line.
  ASSERT_EQ(lines.size(), 3u + 5u + 1u + 1u);
  // Points ascending: CARTER (blank), ADAMS, BAKER.
  const std::string adams = lines[3].substr(30, 28);
  EXPECT_EQ(adams, "104567     F   7     012.34 ");
  // Three labels of 28 characters with two blanks between them: 3 * 28 + 2 * 2 = 88. The labels
  // therefore start at offsets 0, 30 and 60.
  EXPECT_EQ(lines[3].size(), 88u);
  EXPECT_EQ(lines[5].substr(0, 28), "CARTER-LONGFELLOW Christophe");
  // Nine letters leave 19 blanks, 9 before the name and 10 after it; the longer CARTER name is cut
  // at 28 instead.
  EXPECT_EQ(lines[5].substr(30, 28), "         ADAMS Ann          ");
  EXPECT_EQ(lines[7].substr(30, 28), "CAN        U16          ABC ");
  EXPECT_EQ(lines[7].substr(60, 28), "        PARA-LW10A    MSABC ");
  EXPECT_EQ(lines[8], " ");
  EXPECT_EQ(lines[9], "\f");
  EXPECT_EQ(viewerShown, 1);
  EXPECT_EQ(reports::RptPath, Path("SDW"));
}

TEST_F(SmallDrawLabelsTest, RowsAndPagesBySize) {
  // Lines of each piece between form feeds: the top lines and rows, and the rest of each
  // form-feed line.
  const std::vector<std::pair<int, std::vector<size_t>>> cases = {
      {0, {3, 1}},                   // the top lines and the form-feed line
      {1, {3 + 5, 1}},               // one row, then the form feed directly
      {30, {3 + 50 + 9, 1 + 3, 1}},  // a full page; page 2's top lines
      {31, {3 + 50 + 9, 1 + 3 + 5, 1}},
  };
  // The closing line follows only a row with three labels, and the tenth row goes straight to the
  // page change. Thirty racers thus give 10 * 5 label lines and 9 closing lines, while a single
  // racer gives none.
  for (const auto& [racers, pieces] : cases) {
    reportstest::WriteRacers(Path("RCR"), ManyRacers(racers));
    reports::RACERSDW();
    const auto pages = SplitPages(File());
    std::vector<size_t> counts;
    counts.reserve(pages.size());
    for (const auto& page : pages) counts.push_back(Lines(page).size());
    EXPECT_EQ(counts, pieces) << racers;
  }
  // 31 racers: page 2 holds the 31st alone.
  const auto pages = SplitPages(File());
  EXPECT_NE(pages[1].find("RACER31 Rita"), std::string::npos);
  EXPECT_EQ(pages[1].find("RACER30"), std::string::npos);
}

TEST_F(SmallDrawLabelsTest, OrderByRaceLevel) {
  // clang-format off
  const std::vector<FixtureRacer> racers = {
      {"ONE", "1", "", "0050.00", " 2"}, {"TWO", "2", "", "0010.00", ""},
      {"THREE", "3", "", "0090.00", " 1"},
  };
  // clang-format on
  struct Case {
    std::string level, first, second, third;
  };
  // NAT and FIS sort by points (10, 50, 90). SRS and LGR sort by bib, and differ in where TWO
  // goes, who has none: last in SRS, first in LGR.
  const std::vector<Case> cases = {
      {"NAT", "TWO", "ONE", "THREE"},
      {"FIS", "TWO", "ONE", "THREE"},
      {"SRS", "THREE", "ONE", "TWO"},
      {"LGR", "TWO", "THREE", "ONE"},
  };
  for (const Case& c : cases) {
    UseLevel(c.level);
    reportstest::WriteRacers(Path("RCR"), racers);
    reports::RACERSDW();
    // The names are on the third line of a row, after the three top lines.
    const std::string names = Lines(File())[5];
    EXPECT_EQ(common::TrimStr(names.substr(0, 28)), c.first) << c.level;
    EXPECT_EQ(common::TrimStr(names.substr(30, 28)), c.second) << c.level;
    EXPECT_EQ(common::TrimStr(names.substr(60, 28)), c.third) << c.level;
  }
}

TEST_F(SmallDrawLabelsTest, GroupCentredInColumnsSevenToTwenty) {
  racefile::DefineRecordFields("RCR");
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"A", 14},      {"AB", 13},      {"ABC", 12},      {"ABCD", 12},      {"ABCDE", 12},
      {"ABCDEF", 11}, {"ABCDEFG", 10}, {"ABCDEFGH", 10}, {"ABCDEFGHI", 10}, {"ABCDEFGHIJ", 9},
  };
  for (const auto& [group, column] : cases) {
    // Cleared for each case so that no other field's text can be mistaken for the group.
    for (int f = 1; f <= 45; ++f) racefile::cFLD[static_cast<size_t>(f)][1].clear();
    racefile::cFLD[35][1] = group;
    const std::string line = reports::SmallDrawLabel()[4];
    // The columns fit 14 minus half the length, with halves rounded to the even number: 3, 4 and 5
    // letters all subtract 2 and start in column 12. The column counts from 1, find from 0.
    EXPECT_EQ(line.find(group), column - 1) << group;
  }
}

}  // namespace
