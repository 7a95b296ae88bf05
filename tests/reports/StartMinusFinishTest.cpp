// The start-minus-finish ranking: an SMF file compared with its expected file, the order
// of gains, losses and "D" rows, ties, NPS, a racer without start position, and the
// refusals of an uncalculated race and a race without racers.
#include "reports/StartMinusFinish.h"

#include <cstdlib>
#include <filesystem>

#include "CardRaces.h"
#include "common/StringTable.h"

namespace {

using reportstest::ExpectGolden;
using reportstest::FixtureRacer;
using reportstest::Lines;
using reportstest::SplitPages;
using testsupport::ReadFileBytes;

struct RacerRun {
  std::string name, start;
  float total;
  std::string status1, status2;
};

class StartMinusFinishTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    UseLevel("NAT");
  }
  void UseLevel(const std::string& level) {
    reportstest::SetRaceHeader(Path("HDR"), " S", "M", level);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  void WriteRace(const std::vector<RacerRun>& runs) {
    std::vector<FixtureRacer> racers;
    int bib = 0;
    for (const RacerRun& r : runs) {
      ++bib;
      racers.push_back({r.name, "100" + std::to_string(bib), "CLB" + std::to_string(bib), "0010.00",
                        std::to_string(bib), r.start, "", "", "N" + std::to_string(bib)});
    }
    reportstest::WriteRacers(Path("RCR"), racers);
    for (size_t k = 0; k < runs.size(); ++k)
      reportstest::SetRacerRuns(Path("RCR"), static_cast<int>(k + 1), runs[k].total / 2,
                                runs[k].total / 2, runs[k].total, runs[k].status1, runs[k].status2);
  }
  // The racer lines of page 1 (after the head and the headings), without the margin.
  std::vector<std::string> RacerLines() {
    std::vector<std::string> out;
    const auto lines = Lines(SplitPages(ReadFileBytes(Path("SMF")))[0]);
    for (size_t k = 3 + 5 + 1 + 1 + 1 + 3; k < lines.size() && !lines[k].empty(); ++k)
      out.push_back(lines[k].substr(4));
    return out;
  }
};

// clang-format off
const std::vector<RacerRun> kRace = {
    {"GAINER Gus",   "  5", 60.0f},           // finishes 2nd: +3
    {"LOSER Lou",    "  2", 70.0f},           // 5th: -3
    {"SAME Sam",     "  3", 62.0f},           // 3rd: 0
    {"FAST Fay",     "  4", 55.0f},           // 1st: +3
    {"TIED Ted",     "  1", 65.0f},           // tie with TIE: 4th
    {"TIE Tia",      "  6", 65.0f},           // higher start, better place: 4th before TIED
    {"OUT Otto",     "  7", 50.0f, "", "DSQ"},
    {"GONE Gail",    "  8", 0.0f, "DNS"},
    {"NOPE Ned",     "  9", 0.0f, "NPS"},
};
// clang-format on

TEST_F(StartMinusFinishTest, GainsNoChangeLossesThenDRows) {
  WriteRace(kRace);
  ASSERT_TRUE(reports::RACERSMF());
  ExpectGolden(Path("SMF"), "start-minus-finish.SMF");
  const auto lines = RacerLines();
  ASSERT_EQ(lines.size(), 9u);
  // Finish: FAST 1, GAINER 2, SAME 3, TIE 4 (equal time, higher start), TIED 5, LOSER 6,
  // then the statuses DNS, DSQ, NPS. Equal differences: the higher start first.
  const std::vector<std::string> order = {"GAINER", "FAST", "TIE Tia", "NOPE", "SAME",
                                          "LOSER",  "TIED", "OUT",     "GONE"};
  for (size_t k = 0; k < order.size(); ++k)
    EXPECT_NE(lines[k].find(order[k]), std::string::npos) << k << " " << lines[k];
  EXPECT_EQ(lines[0].substr(0, 4), " 1  ");
  EXPECT_EQ(lines[0].substr(75), " +   3");
  EXPECT_EQ(lines[1].substr(75), " +   3");
  EXPECT_EQ(lines[4].substr(75), " +   0");
  EXPECT_EQ(lines[5].substr(75), " -   4");
  EXPECT_EQ(lines[3].substr(66, 8), "   9    ");  // NPS: finish place 9
  // "D" rows by start: OUT (7) before GONE (8), the status in three columns.
  EXPECT_EQ(lines[7].substr(0, 4), "DSQ ");
  EXPECT_NE(lines[7].find("OUT Otto"), std::string::npos);
  EXPECT_NE(lines[8].find("GONE Gail"), std::string::npos);
}

TEST_F(StartMinusFinishTest, ALastFinisherWithoutStartRanksAfterEveryLoss) {
  WriteRace({{"FIRST Flo", "  2", 50.0f},
             {"SECOND Sy", "  1", 55.0f},
             {"DQ Dan", "  3", 0.0f, "DNF"},
             {"NOSTART Nia", "", 0.0f, "NPS"}});
  ASSERT_TRUE(reports::RACERSMF());
  const auto lines = RacerLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[1].find("SECOND Sy"), std::string::npos);
  EXPECT_NE(lines[2].find("NOSTART Nia"), std::string::npos);
  EXPECT_EQ(lines[2].substr(0, 4), " 3  ");
  EXPECT_EQ(lines[2].substr(75), " -   4");  // a loss equal to the finish place
  EXPECT_NE(lines[3].find("DQ Dan"), std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 4), "DNF ");
  EXPECT_EQ(lines[3].substr(66), "  DNF      DNF");
}

// The headings over rank and bib keep a blank between them in both languages: French has
// four letters for each ("RANGDoss" ran them together).
TEST_F(StartMinusFinishTest, RankAndBibHeadingsStandApartInEachLanguage) {
  WriteRace({{"ONLY Ona", "  1", 50.0f}});
  for (const auto& [language, heading] : {std::pair{0, "RANK Bib "}, std::pair{1, "RANG Doss"}}) {
    common::LangIndex = language;
    ASSERT_TRUE(reports::RACERSMF());
    const auto page = Lines(SplitPages(ReadFileBytes(Path("SMF")))[0]);
    EXPECT_EQ(page[11].substr(4, 9), heading) << language << " " << page[11];
  }
}

TEST_F(StartMinusFinishTest, NationsInFisRaces) {
  UseLevel("FIS");
  WriteRace({{"ONLY Ona", "  1", 50.0f}});
  ASSERT_TRUE(reports::RACERSMF());
  const auto page = Lines(SplitPages(ReadFileBytes(Path("SMF")))[0]);
  EXPECT_NE(page[11].find("Nat"), std::string::npos);
  EXPECT_EQ(page[11].find("Club"), std::string::npos);
  EXPECT_NE(RacerLines()[0].find(" N1 "), std::string::npos);
}

TEST_F(StartMinusFinishTest, AnUncalculatedRaceIsRefused) {
  WriteRace({{"DONE Dot", "  1", 50.0f}, {"OPEN Oz", "  2", 0.0f}});
  EXPECT_FALSE(reports::RACERSMF());
  EXPECT_TRUE(dialogs.WasAsked("CALCULATE RACE RESULTS"));
  EXPECT_FALSE(std::filesystem::exists(Path("SMF")));
}

TEST_F(StartMinusFinishTest, NoLiveRacerGivesMessage3) {
  testsupport::WriteFileBytes(Path("RCR"), "");
  EXPECT_FALSE(reports::RACERSMF());
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(std::filesystem::exists(Path("SMF")));
}

}  // namespace
