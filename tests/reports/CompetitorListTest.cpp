// The competitor list: LST, PTS and BIB forms from fixture races, compared byte for byte
// with their expected files, and the column, order, paging and refusal rules behind them.
#include "reports/CompetitorList.h"

#include <filesystem>

#include "CompetitorRaces.h"
#include "common/Errors.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"
#include "reports/ReportOptions.h"
#include "reports/SortOptions.h"

namespace {

using reportstest::FixtureRacer;
using reportstest::Lines;
using reportstest::SplitPages;
using testsupport::ReadFileBytes;

const std::string kDeleted = racefile::kDeletedRacerName;

// An international slalom: nations, clubs, points of every kind, a long name, a deleted
// record, a zero and a blank card.
// clang-format off
const std::vector<FixtureRacer> kInternationalRacers = {
    {"ZED Zoe",           "1111111", "ABC", "0999.00", " 7", "", "", "", ""},
    {"BAKER Bea",         "103456",  "MSA", "0045.50", "12", "", "", "", "CAN"},
    {"ADAMS Ann",         "104567",  "ABC", "0012.34", " 3", "", "", "", "CAN"},
    {"CARTER Cy",         "105678",  "MSA", "0000.00", "",   "", "", "", "CAN"},
    {"M\xDCLLER Hans",    "51234",   "SCK", "0020.00", " 1", "", "", "", "AUT"},
    {"HUBER Max",         "54321",   "SCK", "0150.75", "21", "", "", "", "AUT"},
    {"ROSSI Luca",        "0000000", "",    "0088.10", " 5", "", "", "", "ITA"},
    {kDeleted,            "9999999", "DEL", "0001.00", " 2", "", "", "", "CAN"},
    {"BRUNNER Urs",       "512999",  "ZRH", "0999.00", "10", "", "", "", "SUI"},
    {"VANDERBILT-WORTHINGTON Alexandra Maximiliana", "513000", "ZRH", "0020.00", " 9", "", "",
     "", "SUI"},
    {"NOCARD Ned",        "",        "ZRH", "0150.75", "",   "", "", "", "SUI"},
};
// clang-format on

class CompetitorListTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    reports::RptIncSeedPoints = true;  // as the competitor report command runs it
  }
  // The race's header as the open race has it read.
  void UseRace(const std::string& discipline, const std::string& level) {
    reportstest::SetRaceHeader(Path("HDR"), discipline, "M", level);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  // Writes the list and compares it with its expected file.
  void ExpectGolden(const std::string& mode, const std::string& extension,
                    const std::string& golden) {
    reports::RACERLST(mode);
    const std::string written = ReadFileBytes(Path(extension));
    EXPECT_EQ(written, ReadFileBytes(reportstest::DataFile(golden))) << golden;
    EXPECT_EQ(reports::RptPath, Path(extension));
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
  // The lines of page 1 of the report file.
  std::vector<std::string> Page1(const std::string& extension) {
    return Lines(SplitPages(ReadFileBytes(Path(extension)))[0]);
  }
};

TEST_F(CompetitorListTest, ByNationClubAndNameWithBlankLinesBetweenNations) {
  UseRace(" S", "FIS");
  reportstest::WriteRacers(Path("RCR"), kInternationalRacers);
  reports::RptIncCardNo = reports::RptIncNation = reports::RptIncClub = true;
  reports::SrtByNation = reports::SrtByClub = true;
  ExpectGolden("LST", "LST", "competitors-by-nation-club-name.LST");
  EXPECT_EQ(reports::CompetitorListTitle("LST"), "LIST OF THE COMPETITORS BY NATION, CLUB, NAME");
  EXPECT_EQ(reports::RptWidth, 68);
  EXPECT_EQ(reports::RptMargin, 18);
  EXPECT_TRUE(racefile::SortRecNo.empty());  // the sort tables are released
}

TEST_F(CompetitorListTest, AccentedNamesSortWithTheirPlainLetters) {
  UseRace(" S", "NAT");
  reportstest::WriteRacers(Path("RCR"), {{"BRUNNER Urs", "1"},
                                         {"B\xC9LANGER Anne", "2"},
                                         {"BAKER Bea", "3"},
                                         {"\xC9MOND Luc", "4"},
                                         {"DUPONT Jean", "5"},
                                         {"BELL Ada", "6"}});
  reports::RACERLST("LST");
  std::vector<std::string> order;
  for (const std::string& line : Page1("LST"))
    for (const char* name : {"BRUNNER", "B\xC9LANGER", "BAKER", "\xC9MOND", "DUPONT", "BELL "})
      if (line.find(name) != std::string::npos) order.push_back(name);
  const std::vector<std::string> expected = {"BAKER",   "B\xC9LANGER", "BELL ",
                                             "BRUNNER", "DUPONT",      "\xC9MOND"};
  EXPECT_EQ(order, expected);
}

TEST_F(CompetitorListTest, EntryListOfAnInternationalRaceWithCardAndNation) {
  UseRace(" S", "FIS");
  reportstest::WriteRacers(Path("RCR"), kInternationalRacers);
  reports::RptIncCardNo = reports::RptIncNation = true;
  reports::RptBlankNoPoints = true;
  ExpectGolden("PTS", "PTS", "entry-list-card-nation-blank-999.PTS");
  EXPECT_EQ(reports::RptWidth, 62);
  EXPECT_EQ(reports::RptMargin, 21);

  const auto lines = Page1("PTS");
  const std::string margin(20, ' ');
  // Three top lines, five titles, an empty line, the title and the rule: the second
  // heading line is line 13.
  const std::string& heading = lines[12];
  ASSERT_EQ(heading.substr(0, 20), margin);
  EXPECT_EQ(heading.substr(20 + 2, 3), "NO.");      // columns 3-5
  EXPECT_EQ(heading.substr(20 + 50, 3), "NAT");     // columns 51-53
  EXPECT_EQ(heading.substr(20 + 56, 6), "POINTS");  // columns 57-62
  EXPECT_EQ(lines[13], margin);                     // the third heading line: the margin only
  // First racer: points 0 first, ascending.
  const std::string first = lines[14].substr(20);
  EXPECT_EQ(first.substr(0, 7), " 105678");    // card, columns 1-7
  EXPECT_EQ(first.substr(8, 9), "CARTER Cy");  // name, columns 9-48
  EXPECT_EQ(first.substr(49, 5), " CAN ");     // nation, columns 50-54
  EXPECT_EQ(first.substr(55), "000.00");       // "0000.00": first zero dropped
  EXPECT_EQ(lines[15].substr(20 + 55), "  12.34");
  // "0045.50" prints as 45.50 right-aligned in 7; 999.00 is blank.
  bool sawBaker = false, sawBrunner = false;
  for (const auto& line : lines) {
    if (line.find("BAKER Bea") != std::string::npos) {
      EXPECT_EQ(line.substr(20 + 55), "  45.50");
      sawBaker = true;
    }
    if (line.find("BRUNNER Urs") != std::string::npos) {
      EXPECT_EQ(line.size(), 20u + 53u);  // nothing after the nation
      sawBrunner = true;
    }
  }
  EXPECT_TRUE(sawBaker && sawBrunner);
}

TEST_F(CompetitorListTest, SeriesEntryListDescendingWithEqualPointsByName) {
  UseRace(" G", "SRS");
  // clang-format off
  reportstest::WriteRacers(Path("RCR"), {
      {"YOUNG Yan",  "1", "ABC", "0100.00"},
      {"ABEL Abe",   "2", "MSA", "0250.00"},
      {"XAVIER Xe",  "3", "ABC", "0100.00"},
      {"MOORE Mo",   "4", "ABC", "0999.00"},
      {"BELL Bo",    "5", "MSA", "0100.00"},
      {"CROSS Cat",  "6", "MSA", "0000.00"},
  });
  // clang-format on
  reports::RptIncClub = true;
  reports::RptBlankNoPoints = true;  // not in a series race
  ExpectGolden("PTS", "PTS", "series-entry-list-ties-by-name.PTS");
}

TEST_F(CompetitorListTest, SkiCrossEntryListWithTheSeedRankColumn) {
  UseRace("SX", "FIS");
  // clang-format off
  reportstest::WriteRacers(Path("RCR"), {
      {"ONE Ola",   "501", "", "0300.00", "", "", "", "", "NOR", "M", "4"},
      {"TWO Tor",   "502", "", "0500.00", "", "", "", "", "NOR", "M", "1"},
      {"THREE Tim", "503", "", "0300.00", "", "", "", "", "SWE", "M", "2"},
      {"ZULU Zak",  "504", "", "0000.00", "", "", "", "", "SWE", "M", ""},
      {"ALFA Al",   "505", "", "0000.00", "", "", "", "", "FIN", "M", ""},
      {"FOUR Finn", "506", "", "0999.00", "", "", "", "", "FIN", "M", "12.5"},
  });
  // clang-format on
  reports::RptIncCardNo = reports::RptIncNation = true;
  reports::RptBlankNoPoints = true;  // not in a ski cross race
  ExpectGolden("PTS", "PTS", "ski-cross-entry-list-seed-rank.PTS");
  EXPECT_EQ(reports::RptWidth, 71);
}

TEST_F(CompetitorListTest, ByBibWithEveryColumn) {
  UseRace(" S", "NAT");
  entry::GroupWidth = 4;
  // clang-format off
  reportstest::WriteRacers(Path("RCR"), {
      {"KING Kim",  "7001", "ABC", "0030.00", "12", "", "U14", "2011", "QC", "F", "", "TEAMS"},
      {"LAKE Lou",  "7002", "MSA", "0010.00", " 3", "", "U16", "2009", "ON", "M", "", "B"},
      {"MOSS Mia",  "7003", "ABC", "",        "",   "", "U6",  "2018", "QC", "F", "", "LONGGROUP1"},
      {"NASH Ned",  "7004", "MSA", "0020.00", " 1", "", "U14", "2011", "QC", "M", "", ""},
  });
  // clang-format on
  reports::RptIncBib = reports::RptIncCardNo = reports::RptIncGender = true;
  reports::RptIncNation = reports::RptIncClub = reports::RptIncCategory = true;
  reports::RptIncGroup = reports::RptIncBirthYear = true;
  reports::SrtByNation = true;
  ExpectGolden("BIB", "LST", "competitors-by-division-bib.LST");
  EXPECT_EQ(reports::CompetitorListTitle("BIB"), "LIST OF THE COMPETITORS BY DIVISION, BIB");
}

TEST_F(CompetitorListTest, PagesHoldTheLaterPageLengthFromPageOne) {
  UseRace(" S", "FIS");
  std::vector<FixtureRacer> racers;
  for (int i = 0; i < 150; ++i) {
    FixtureRacer r;
    r.name = "RACER " + std::string(1, static_cast<char>('A' + i / 26)) +
             std::string(1, static_cast<char>('A' + i % 26));
    racers.push_back(r);
  }
  reportstest::WriteRacers(Path("RCR"), racers);
  reports::RptNextPageLen = 63;
  reports::RACERLST("LST");
  const auto pages = SplitPages(ReadFileBytes(Path("LST")));
  ASSERT_EQ(pages.size(), 4u);  // three pages, the last ending in its form feed
  // Page 1: three top lines, the head (8 lines, counted 11) and the heading (3), then
  // racers while the count is below 63: 49 of them.
  const auto page1 = Lines(pages[0]);
  EXPECT_NE(page1[14].find("RACER AA"), std::string::npos);
  EXPECT_NE(page1[62].find("RACER BW"), std::string::npos);
  EXPECT_EQ(page1[63], "");  // page 1 is padded to RptPageLen + 1
  EXPECT_NE(page1[64].find("IM0 /  1"), std::string::npos);
  // Page 2: top lines (the first ends page 1's last line), head 2 (counted 5), heading,
  // then 55 racers and the padding to RptPageLen + 2.
  const auto page2 = Lines(pages[1]);
  EXPECT_NE(page2[8].find("RACER BX"), std::string::npos);
  EXPECT_NE(page2[62].find("RACER DZ"), std::string::npos);
  EXPECT_EQ(page2[64], "");
  EXPECT_NE(page2[65].find("IM0 /  2"), std::string::npos);
  EXPECT_NE(Lines(pages[2])[8].find("RACER EA"), std::string::npos);
}

TEST_F(CompetitorListTest, NoLiveRacerShowsMessageThreeAndWritesNothing) {
  UseRace(" S", "FIS");
  for (const bool deletedOnly : {false, true}) {
    SCOPED_TRACE(deletedOnly);
    if (deletedOnly) reportstest::WriteRacers(Path("RCR"), {{kDeleted}, {kDeleted}});
    for (const char* mode : {"LST", "PTS", "BIB"}) {
      reports::RACERLST(mode);
      EXPECT_FALSE(std::filesystem::exists(Path("LST")));
      EXPECT_FALSE(std::filesystem::exists(Path("PTS")));
    }
    EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
}

TEST_F(CompetitorListTest, AGroupChangeAtAPageBreakLeavesItsLineUnderTheHeading) {
  UseRace(" S", "FIS");
  reports::RptNextPageLen = 20;
  std::vector<FixtureRacer> racers;
  // Page 1 holds 20 - 14 = 6 racers; the seventh starts page 2 and a new nation.
  for (int i = 0; i < 8; ++i) {
    FixtureRacer r;
    r.name = "RACER " + std::string(1, static_cast<char>('A' + i));
    r.nation = i < 6 ? "AUT" : "CAN";
    racers.push_back(r);
  }
  reportstest::WriteRacers(Path("RCR"), racers);
  reports::RptIncNation = true;
  reports::SrtByNation = true;
  reports::RACERLST("LST");
  const auto page2 = Lines(SplitPages(ReadFileBytes(Path("LST")))[1]);
  EXPECT_NE(page2[6].find("SURNAME, NAME"), std::string::npos);
  EXPECT_EQ(page2[7], std::string(static_cast<size_t>(reports::RptMargin - 1), ' '));
  EXPECT_EQ(page2[8], "");  // the new nation's empty line
  EXPECT_NE(page2[9].find("RACER G"), std::string::npos);
}

}  // namespace
