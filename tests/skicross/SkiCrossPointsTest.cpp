// Ski cross race points: the race value by figure and level, the rank shares, and the
// points calculation on race files in a temporary folder: the expected report, the final
// ranks and points written into the racers, the points limit, the ladder and the
// refusals that leave the racers as they were.
#include "skicross/SkiCrossPoints.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/LineFiles.h"
#include "common/StringTable.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "skicross/SkiCrossFixture.h"

namespace {

using skicross::SkiCrossRacerPoints;
using skicross::SkiCrossRaceValue;

// A figure of -1 gives 0 at the levels tried, ahead of the other rules. Level 1 gives 1000 for the
// rest. Otherwise the figure picks a value and the level caps it: 700 is worth 650, which level 3
// cuts to 500, level 4 to 360 and level 5 to 260, while 86 at level 5 keeps its 90.
TEST(SkiCrossRaceValue, ByFigureAndLevel) {
  struct Case {
    int figure;
    const char* level;
    int value;
  } cases[] = {
      {-1, "", 0},      {-1, "1", 0},    {0, "1", 1000},    {5000, "1", 1000}, {65, "", 50},
      {66, "", 70},     {625, "", 600},  {626, "", 650},    {1000, "", 650},   {0, "", 50},
      {1001, "2", 360}, {-5, "2", 360},  {1001, "1", 1000}, {-5, "1", 1000},   {1001, "3A", 50},
      {-5, "", 50},     {700, "3", 500}, {700, "3A", 650},  {700, "3a", 650},  {700, "", 650},
      {700, "6", 650},  {700, "4", 360}, {700, "5", 260},   {700, " 4 ", 360}, {700, "3 A", 650},
      {700, "2", 500},  {86, "5", 90},   {155, "4", 150},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkiCrossRaceValue(static_cast<int16_t>(c.figure), c.level), c.value)
        << c.figure << " at '" << c.level << "'";
}

// Points are the race value times the share of the rank: rank 3 has 0.6, so 650 gives 390.000, and
// rank 36 has 0.0197, so 650 gives 12.805. Ranks outside 1 to 100 earn 0.000.
TEST(SkiCrossRacerPoints, ShareOfTheRaceValueToThreeDecimals) {
  testsupport::ResetAllState();
  skicross::ResetSkiCrossPoints();
  // InitSkiCrossPercentages must run before points are asked for; until then even rank 1 of 1000
  // earns nothing.
  EXPECT_EQ(SkiCrossRacerPoints(1, 1000), "0.000") << "before start-up the table is empty";
  skicross::InitSkiCrossPercentages();
  struct Case {
    int rank, value;
    const char* text;
  } cases[] = {
      {3, 650, "390.000"},  {36, 650, "12.805"},  {1, 1000, "1000.000"}, {100, 1000, "0.500"},
      {0, 650, "0.000"},    {101, 1000, "0.000"}, {-1, 1000, "0.000"},   {35, 1000, "20.000"},
      {10, 650, "169.000"}, {37, 1000, "19.400"}, {5, 650, "292.500"},   {100, 0, "0.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkiCrossRacerPoints(static_cast<int16_t>(c.rank), static_cast<int16_t>(c.value)),
              c.text)
        << c.rank << " of " << c.value;
  // Every share is the double nearest its written value, not a sum of steps.
  const auto& p = skicross::SXRankPercent;
  EXPECT_EQ(p[0], 0.0);
  EXPECT_EQ(p[36], 0.0197);
  EXPECT_EQ(p[50], 0.0155);
  EXPECT_EQ(p[99], 0.0008);
  EXPECT_EQ(p[100], 0.0005);
  for (int r = 36; r <= 100; ++r) {
    // From rank 36 on the share falls by 0.0003 per rank. Adding 1000 and dropping the first digit
    // keeps the leading zeros: rank 36 gives 1197 and so 0.0197, rank 100 gives 1005 and so
    // 0.0005.
    const std::string written = "0.0" + std::to_string(200 - 3 * (r - 35) + 1000).substr(1);
    // Exact equality is intended: repeated subtraction of 0.0003 would collect rounding errors
    // that this comparison shows.
    EXPECT_EQ(p[static_cast<size_t>(r)], std::strtod(written.c_str(), nullptr)) << r;
  }
  // This test has no fixture, so it clears the shared table itself before later tests run.
  testsupport::ResetAllState();
}

// One racer of the race as the test writes it.
struct SxRacer {
  // Name and seed are required; the rest defaults to a racer without times, status or ranks, whose
  // best time is 999.99.
  SxRacer(std::string name, std::string seed, float run1 = 0, float run2 = 0,
          std::string status1 = "", std::string rank23 = "", std::string ladderBib = "",
          std::string rank44 = "", std::string status2 = "", float best = 999.99f)
      : name(std::move(name)),
        seed(std::move(seed)),
        run1(run1),
        run2(run2),
        status1(std::move(status1)),
        rank23(std::move(rank23)),
        ladderBib(std::move(ladderBib)),
        rank44(std::move(rank44)),
        status2(std::move(status2)),
        best(best) {}
  std::string name;
  std::string seed;  // field 4
  float run1, run2;
  std::string status1;
  std::string rank23;     // qualification or seeding rank
  std::string ladderBib;  // field 42
  std::string rank44;     // final rank from the ladder
  std::string status2;
  float best;  // field 22
};

class SkiCrossPointsTest : public sxtest::SkiCrossTest {
 protected:
  // The clock, version text, width and margin are fixed because the report is compared byte for
  // byte with an expected file. Header, jury and weather files are then written so that a test
  // needs to add just its racers and answers.
  void SetUp() override {
    SkiCrossTest::SetUp();
    skicross::InitSkiCrossPercentages();
    racefile::RaceFolder = tmp.folder();
    racefile::RaceName = "SX1";
    racefile::RaceOpen = true;
    shell::VersionText = "1.0.0";
    platform::SetClockOverride({2026, 1, 15, 10, 30, 0});
    reports::RptWidth = 86;
    reports::RptMargin = 3;
    Race("FIS", "M08");
    Jury();
    Weather("3A");
  }
  std::string Path(const std::string& ext) const { return tmp.file("SX1." + ext); }
  std::string File(const std::string& ext) const { return testsupport::ReadFileBytes(Path(ext)); }
  bool Exists(const std::string& ext) const { return std::filesystem::exists(Path(ext)); }

  // The header of a ski cross race of the level with the ladder code in record 10.
  void Race(const std::string& level, const std::string& ladderCode) {
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    // Record 6 starts at 5 * 65 = 325. The discipline takes two bytes there and the level three,
    // so a level of another length would shift record 10 behind it.
    bytes.replace(325 + 46, 2, "SX");
    bytes.replace(325 + 49, 3, level);
    // Record 10 is blanked before the code goes in, so an empty code really means a race without a
    // ladder.
    bytes.replace(585, 65, std::string(65, ' '));
    bytes.replace(585, ladderCode.size(), ladderCode);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  void Jury() {
    std::string bytes;
    for (int r = 1; r <= 10; ++r) {
      std::string record(75, ' ');
      // The remainder keeps the leading number at three digits: record 9 starts with 129 and
      // record 10 with 120.
      record.replace(0, 3, "12" + std::to_string(r % 10));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("JRY"), bytes);
  }
  // The event level stands in columns 14-15 of the first weather record.
  void Weather(const std::string& eventLevel) {
    std::string r1(75, ' ');
    r1.replace(0, 8, "WEATHER:");
    r1.replace(13, eventLevel.size(), eventLevel);
    // Two blank records of 75 bytes follow the first one. An empty event level leaves its columns
    // blank.
    testsupport::WriteFileBytes(Path("WTH"), r1 + std::string(150, ' '));
  }

  // Bib, start order and record number are all the position in the list, so Points(4) speaks of
  // the fourth racer given.
  void WriteRacers(const std::vector<SxRacer>& racers) {
    std::string bytes;
    int bib = 0;
    for (const SxRacer& r : racers) {
      ++bib;
      racefile::RacerRecord rec;
      // The numeric fields get a starting value first, -1 in fields 27 to 33 and 0 elsewhere. The
      // assignments below then overwrite some of them, so this loop has to stay ahead of them.
      for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
        if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
          rec.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
      rec.SetText(1, r.name.empty() ? "RACER " + std::to_string(bib) : r.name);
      rec.SetText(2, std::to_string(100000 + bib));
      rec.SetText(4, r.seed);
      rec.SetText(5, std::to_string(bib));
      rec.SetText(6, std::to_string(bib));
      rec.SetText(12, r.status1);
      rec.SetText(13, r.status2);
      // A run time goes into two fields, run 1 into 15 and 17 and run 2 into 16 and 18, so the
      // pairs agree.
      rec.SetSingle(15, r.run1);
      rec.SetSingle(17, r.run1);
      rec.SetSingle(16, r.run2);
      rec.SetSingle(18, r.run2);
      rec.SetText(20, "CAN");
      rec.SetSingle(22, r.best);
      rec.SetText(23, r.rank23);
      rec.SetText(42, r.ladderBib);
      rec.SetText(44, r.rank44);
      rec.SetSingle(37, 1.0f);
      rec.SetVersion(racefile::kRacerRecordVersion);
      rec.SetLineEnd();
      bytes += rec.Bytes();
    }
    testsupport::WriteFileBytes(Path("RCR"), bytes);
    // Kept so that a test can check that a stopped calculation left the racer file byte for byte
    // the same.
    before = bytes;
  }

  // The record is read from disk at each call, so the checks see what the calculation wrote and
  // not what the program holds in memory.
  racefile::RacerRecord Record(int recNo) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), recNo, record));
    return record;
  }
  std::string Text(int recNo, int field) const { return Record(recNo).Text(field); }
  float Points(int recNo) const { return Record(recNo).Single(11); }

  // The usual answers: the basis button, Yes at the confirmation, the default limit, list 1234.
  void Answers(const std::string& basis = "2") {
    dialogs->Answer("Calculate the Points based on", basis);
    dialogs->Answer("Points will be Calculated", "0");
    dialogs->Answer("Award no points beyond", "1");
    dialogs->Answer("List Used for RACER Seed Points", "1234");
  }
  std::string Run() {
    // The x is neither of the answers Y and N, so a calculation that left the flag alone would be
    // noticed.
    std::string flag = "x";
    skicross::CalcSkiCrossPoints(flag);
    return flag;
  }
  std::vector<std::string> Lines() const { return common::SplitLines(File("CLC")); }
  // The first report line holding the text (empty when none does).
  std::string LineWith(const std::string& text) const {
    for (const std::string& l : Lines())
      if (l.find(text) != std::string::npos) return l;
    return "";
  }
  // The report against its expected file (TRIV_UPDATE_GOLDEN=1 writes it instead).
  void ExpectGolden(const std::string& name) const {
    const std::string golden = std::string(TRIV_TEST_DATA) + "/skicross/" + name;
    // In update mode the comparison below reads what was just written and passes, so the new file
    // has to be checked by eye.
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr)
      testsupport::WriteFileBytes(golden, File("CLC"));
    EXPECT_EQ(File("CLC"), testsupport::ReadFileBytes(golden)) << name;
  }

  std::string before;
};

// A ladder of 8 with a seeding DNF ranked 2nd by the ladder, two racers beyond the
// ladder and a non-starter with the best seed points; the best five at the start hold
// 700.00 to 660.00.
std::vector<SxRacer> LadderOfEight() {
  // The columns after the run times are status, rank in field 23, ladder bib and final ladder
  // rank. INDIA and KILO are ranked 9 and 10 but have no ladder bib, and JULIET's 999.00 would top
  // the seed points if non-starters counted.
  return {
      {"ALPHA, ADAM", "700.00", 50.10f, 51.10f, "", "1", "1", "3"},
      {"BRAVO, BEN", "690.00", 50.20f, 51.20f, "", "2", "2", "1"},
      {"CHARLIE, CARL", "680.00", 0, 0, "DNF", "8", "8", "2"},
      {"DELTA, DAN", "670.00", 50.30f, 51.30f, "", "3", "3", "5"},
      {"ECHO, ED", "660.00", 50.40f, 51.40f, "", "4", "4", "4"},
      {"FOXTROT, FRED", "650.00", 50.50f, 51.50f, "", "5", "5", "6"},
      {"GOLF, GUS", "640.00", 50.60f, 51.60f, "", "6", "6", "8"},
      {"HOTEL, HAL", "630.00", 50.70f, 51.70f, "", "7", "7", "7"},
      {"INDIA, IAN", "620.00", 50.80f, 51.80f, "", "9", "", ""},
      {"JULIET, JIM", "999.00", 0, 0, "DNS", "", "", ""},
      {"KILO, KEN", "600.00", 50.90f, 51.90f, "", "10", "", ""},
  };
}

TEST_F(SkiCrossPointsTest, LadderRaceRanksPointsAndReport) {
  WriteRacers(LadderOfEight());
  // Results and data files from an earlier calculation are put in place to show that a new one
  // removes them.
  testsupport::WriteFileBytes(Path("OFC"), "OLD RESULTS\r\n");
  testsupport::WriteFileBytes(Path("SD6"), "1;2;3\r\n");
  Answers();
  EXPECT_EQ(Run(), "N");
  ASSERT_FALSE(results::RptCancel) << dialogs->Prompts().back();
  EXPECT_TRUE(results::UfcTotalReport);
  EXPECT_FALSE(results::UfcBestOfReport);
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_FALSE(Exists("OFC"));
  EXPECT_FALSE(Exists("SD6"));
  EXPECT_FALSE(Exists("SD2")) << "the ski cross calculation writes no data file";
  // Eleven racers less the non-starter make 10; CHARLIE's DNF counts as a start. The default limit
  // is one more than that count.
  EXPECT_TRUE(
      dialogs->WasAsked("Race Contains < 10 > Racers - Award no points beyond Racer < 11 >"));

  struct Expect {
    const char* total;
    const char* rank;
    float points;
    const char* pointsText;  // field 11 as the results read it
  } expect[] = {
      {"101.20", "3", 390.0f, "0390.00"},   {"101.40", "1", 650.0f, "0650.00"},
      {"000.00", "2", 520.0f, "0520.00"},   {"101.60", "5", 292.5f, "0292.50"},
      {"101.80", "4", 325.0f, "0325.00"},   {"102.00", "6", 260.0f, "0260.00"},
      {"102.20", "8", 208.0f, "0208.00"},   {"102.40", "7", 234.0f, "0234.00"},
      {"102.60", "  9", 188.5f, "0188.50"}, {"000.00", "999", 0.0f, "0000.00"},
      {"102.80", " 10", 169.0f, "0169.00"},
  };
  for (int r = 1; r <= 11; ++r) {
    SCOPED_TRACE(r);
    const Expect& e = expect[r - 1];
    // UnpackRacerRecord works on the global record, so it must be filled before the text fields in
    // cFLD are read.
    racefile::RacerRec = Record(r);
    racefile::UnpackRacerRecord();
    EXPECT_EQ(racefile::cFLD[10][1], e.total);
    // Ranks taken from the ladder stay left-aligned as they were stored, "3" plus two blanks,
    // while ranks set by the calculation are right-aligned, such as "  9".
    EXPECT_EQ(Text(r, 44), std::string(e.rank) + std::string(3 - std::string(e.rank).size(), ' '));
    EXPECT_FLOAT_EQ(Points(r), e.points);
    EXPECT_EQ(racefile::cFLD[11][1], e.pointsText);
  }
  ExpectGolden("ladder-of-eight.CLC");
  const std::string sum = LineWith("Seed Points of Best 5 at Start");
  // The margin of 3 puts two columns before the text. The seven characters of 3400.00 therefore
  // end at column 2 + 78 = 80 of the line.
  EXPECT_EQ(sum.find("3400.00") + 7, 2u + 78u) << "ends at column 78 after the margin";
  EXPECT_NE(LineWith("/  5.00").find("/  5.00"), std::string::npos);
  // 700 + 690 + 680 + 670 + 660 is 3400, a fifth of it is 680, and the figure is one higher, 681.
  // That figure is worth 650, which level 3A leaves uncut.
  EXPECT_NE(LineWith("Entry Point").find("0681"), std::string::npos);
  EXPECT_NE(LineWith("Total Race Points - Race Level 3A").find("0650"), std::string::npos);
  EXPECT_EQ(LineWith("Bib").find("Bib"), 2u + 8u) << "column 9 after the margin";
  EXPECT_EQ(LineWith("JULIET"), "") << "a non-starter is not among the best five";
}

TEST_F(SkiCrossPointsTest, RaceValueByEventLevelAndTheWideReport) {
  struct Case {
    const char* level;
    int width;
    const char* value;
    size_t bibColumn;  // 1-based, margin included
  } cases[] = {
      {"3", 86, "0500", 3 + 9 - 1},
      {"4", 86, "0360", 3 + 9 - 1},
      {"1", 86, "1000", 3 + 9 - 1},
      {"3A", 92, "0650", 1 + 12 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Weather(c.level);
    // The racers are written afresh because the run before has stored ranks and points in them.
    WriteRacers(LadderOfEight());
    reports::RptWidth = c.width;
    reports::RptMargin = c.width == 92 ? 1 : 3;
    Answers();
    Run();
    ASSERT_FALSE(results::RptCancel);
    const std::string total = LineWith(std::string("Total Race Points - Race Level ") + c.level);
    EXPECT_NE(total.find(c.value), std::string::npos) << total;
    EXPECT_EQ(LineWith("Bib").find("Bib") + 1, c.bibColumn);
  }
}

TEST_F(SkiCrossPointsTest, SeedSumInHundredthsAndThreeStartersLeaveBlankRows) {
  Weather("");
  Race("FIS", "");
  // The five seeds add up to exactly 325.00. A binary sum that fell just short would give 65 and a
  // value of 50 instead of 66 and 70, so the result shows whether hundredths are kept exact.
  WriteRacers({{"ONE, A", "89.11", 40, 41, "", "1"},
               {"TWO, B", "80.88", 40, 41, "", "2"},
               {"THREE, C", "68.25", 40, 41, "", "3"},
               {"FOUR, D", "56.60", 40, 41, "", "4"},
               {"FIVE, E", "30.16", 40, 41, "", "5"}});
  Answers();
  Run();
  ASSERT_FALSE(results::RptCancel);
  EXPECT_NE(LineWith("Seed Points of Best 5").find("0325.00"), std::string::npos);
  // 325.00 / 5 is 65.00 whole: it counts one higher, as the default limit does.
  EXPECT_NE(LineWith("Entry Point").find("0066"), std::string::npos);
  EXPECT_NE(LineWith("Total Race Points - Race Level ").find("0070"), std::string::npos);
  EXPECT_FLOAT_EQ(Points(1), 70.0f);

  // With three starters the sum is still divided by 5. The answers given before the first run
  // serve this one too.
  WriteRacers({{"ONE, A", "100.00", 40, 41, "", "1"},
               {"TWO, B", "90.00", 40, 41, "", "2"},
               {"THREE, C", "80.00", 40, 41, "", "3"}});
  Run();
  ASSERT_FALSE(results::RptCancel);
  const std::vector<std::string> lines = Lines();
  size_t first = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("ONE, A") != std::string::npos) first = i;
  // No match leaves first at 0, so this stops the test before the rows that follow are checked
  // against the wrong line.
  ASSERT_GT(first, 0u);
  EXPECT_NE(lines[first + 2].find("THREE, C"), std::string::npos);
  // The table of the best five keeps its height: rows four and five are blank and the rule stands
  // on the sixth line.
  EXPECT_EQ(lines[first + 3], "");
  EXPECT_EQ(lines[first + 4], "");
  EXPECT_NE(lines[first + 5].find("=========="), std::string::npos);
  // 270.00 / 5 = 54.00 gives the figure 55, whose value is 50.
  EXPECT_NE(LineWith("Entry Point").find("0055"), std::string::npos);
  EXPECT_NE(LineWith("Seed Points of Best 5").find("0270.00"), std::string::npos);
}

// n starters without ladder, ranked 1..n by field 23.
std::vector<SxRacer> Starters(int n, int rankCycle = 0) {
  std::vector<SxRacer> racers;
  for (int i = 1; i <= n; ++i) {
    // With a cycle of 50, starter 50 has rank 50 and starter 51 starts again at rank 1. With 0 the
    // rank is the position itself.
    const int rank = rankCycle > 0 ? (i - 1) % rankCycle + 1 : i;
    racers.push_back({"", "10.00", 40, 41, "", std::to_string(rank)});
  }
  return racers;
}

TEST_F(SkiCrossPointsTest, PointsLimitAskedAndTyped) {
  Race("FIS", "");
  struct Case {
    int starters;
    std::vector<std::string> typed;  // empty: Yes to the default
    int paid;                        // starters with points, in rank order
  } cases[] = {
      {20, {}, 20}, {20, {"25"}, 20}, {20, {"0", "3"}, 3}, {102, {"150"}, 100}, {20, {"5"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.starters) + " " + std::to_string(c.typed.size()));
    NewDialogs();
    // Every rank a share: ranks cycle through 1..50.
    WriteRacers(Starters(c.starters, 50));
    dialogs->Answer("Calculate the Points based on", "2");
    dialogs->Answer("Points will be Calculated", "0");
    dialogs->Answer("Award no points beyond", c.typed.empty() ? "1" : "0");
    for (const std::string& t : c.typed) dialogs->Answer("Enter Number of Racers", t, 1);
    dialogs->Answer("List Used for RACER Seed Points", "1234");
    Run();
    ASSERT_FALSE(results::RptCancel);
    const std::string s = std::to_string(c.starters);
    EXPECT_EQ(PromptCount("Race Contains < " + s + " > Racers - Award no points beyond Racer < " +
                          std::to_string(c.starters + 1) + " > Correct"),
              1);
    // The number of questions equals the number of typed answers, so a limit that is too high is
    // cut without asking again.
    EXPECT_EQ(
        PromptCount("Race Contains < " + s + " > Enter Number of Racers that can Receive Points"),
        static_cast<int>(c.typed.size()));
    // Every rank earns a share, so the racers paid are the limit.
    int paid = 0;
    for (int r = 1; r <= c.starters; ++r)
      if (Points(r) > 0) ++paid;
    EXPECT_EQ(paid, c.paid);
  }
}

TEST_F(SkiCrossPointsTest, LimitCountsRacersNotRankNumbers) {
  Race("FIS", "");
  // Tied ranks: the limit 3 pays the first three in rank order only.
  WriteRacers({{"A", "10", 40, 41, "", "1"},
               {"B", "10", 40, 41, "", "2"},
               {"C", "10", 40, 41, "", "2"},
               {"D", "10", 40, 41, "", "3"},
               {"E", "10", 40, 41, "", "3"}});
  dialogs->Answer("Calculate the Points based on", "2");
  dialogs->Answer("Points will be Calculated", "0");
  dialogs->Answer("Award no points beyond", "0");
  dialogs->Answer("Enter Number of Racers", "3");
  dialogs->Answer("List Used for RACER Seed Points", "1234");
  Run();
  ASSERT_FALSE(results::RptCancel);
  EXPECT_GT(Points(1), 0.0f);
  EXPECT_EQ(Points(4) > 0.0f, false);
  EXPECT_EQ(Points(5) > 0.0f, false);
  EXPECT_EQ((Points(2) > 0.0f) + (Points(3) > 0.0f), 2);
  for (int r = 4; r <= 5; ++r) EXPECT_EQ(Text(r, 44), "  3") << "rank 3 and still 0.000";
}

TEST_F(SkiCrossPointsTest, AStarterWithoutRankIsPaidNothingButCounts) {
  Race("FIS", "");
  // The racer without a rank sorts ahead of rank 1 and takes one of the two paid places, though he
  // earns nothing. Three seeds of 10 give 30 / 5 + 1 = 7, a figure worth 50, which B gets whole.
  WriteRacers(
      {{"A", "10", 40, 41, "", ""}, {"B", "10", 40, 41, "", "1"}, {"C", "10", 40, 41, "", "2"}});
  dialogs->Answer("Calculate the Points based on", "2");
  dialogs->Answer("Points will be Calculated", "0");
  dialogs->Answer("Award no points beyond", "0");
  dialogs->Answer("Enter Number of Racers", "2");
  dialogs->Answer("List Used for RACER Seed Points", "1234");
  Run();
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Text(1, 44), "   ");
  EXPECT_EQ(Points(1), 0.0f);
  EXPECT_FLOAT_EQ(Points(2), 50.0f);
  EXPECT_EQ(Points(3), 0.0f) << "the blank rank took the second place within the limit";
}

TEST_F(SkiCrossPointsTest, LadderSizeDecidesWhoKeepsTheLadderRank) {
  // Seventeen starters ranked by their qualification; the ladder ranked them in reverse.
  std::vector<SxRacer> racers;
  // Qualification rank i stands against ladder rank 17 - i, so the stored rank shows which of the
  // two was used: racer 1 ends as 16 by the ladder and as 1 without it.
  for (int i = 1; i <= 17; ++i)
    racers.push_back({"", "10.00", 40, 41, "", std::to_string(i), i <= 16 ? std::to_string(i) : "",
                      i <= 16 ? std::to_string(17 - i) : ""});
  racers.push_back({"DNS, NOT STARTED", "10.00", 0, 0, "DNS", "18"});
  // A starter whose ladder rank is blank: nothing paid, but he counts.
  racers[15].rank44 = "";
  // The ladder bib has to go along with the rank, because a ladder bib without a final rank makes
  // the calculation stop with the ladder not loaded.
  racers[15].ladderBib = "";
  struct Case {
    const char* code;
    int ladder;
  } cases[] = {{"M16", 16}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Race("FIS", c.code);
    // Both cases need the ladder ranks in field 44, which the calculation overwrites.
    WriteRacers(racers);
    Answers();
    Run();
    ASSERT_FALSE(results::RptCancel) << dialogs->Prompts().back();
    for (int r = 1; r <= 17; ++r) {
      // Within the ladder the stored rank is expected unchanged. Behind it, and for everybody when
      // the code is empty, field 23 decides: racer 17 becomes 17 in both cases.
      std::string rank = r <= c.ladder ? racers[static_cast<size_t>(r - 1)].rank44
                                       : std::string(r < 10 ? "  " : " ") + std::to_string(r);
      rank.resize(3, ' ');
      EXPECT_EQ(Text(r, 44), rank) << r;
    }
    EXPECT_EQ(Text(18, 44), "999");
    racefile::RacerRec = Record(18);
    racefile::UnpackRacerRecord();
    EXPECT_EQ(Points(18), 0.0f);
    EXPECT_TRUE(dialogs->WasAsked("Race Contains < 17 >")) << "the non-starter is not counted";
    if (c.ladder == 16) {
      EXPECT_EQ(Points(16), 0.0f) << "blank final rank";
      EXPECT_FLOAT_EQ(Points(1), 7.5f) << "ladder rank 16: 0.15 of a race value of 50";
    }
  }
}

TEST_F(SkiCrossPointsTest, BestOfCountsARunOneNonStarterWithABestTimeOnlyAmongStarters) {
  Race("FIS", "");
  // B did not start run 1 but has a run 2 time and a best time, so he is among the 3 racers
  // counted. He still gets rank 999 and no points, and C stays 3rd and does not move up.
  WriteRacers({{"A", "10", 40, 41, "", "1"},
               {"B", "10", 0, 41, "DNS", "2", "", "", "", 41.0f},
               {"C", "10", 42, 43, "", "3"}});
  Answers("1");
  EXPECT_EQ(Run(), "N");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(results::UfcBestOfReport);
  EXPECT_TRUE(dialogs->WasAsked("Race Contains < 3 >"));
  EXPECT_TRUE(dialogs->WasAsked("Points will be Calculated based on BESTOF TIME"));
  EXPECT_EQ(Text(2, 44), "999");
  EXPECT_EQ(Points(2), 0.0f);
  EXPECT_EQ(Text(3, 44), "  3");
  racefile::RacerRec = Record(1);
  racefile::UnpackRacerRecord();
  EXPECT_EQ(racefile::cFLD[10][1], "      ") << "best of writes no total";
}

TEST_F(SkiCrossPointsTest, OneRunBasisTotalsAndNeedsOnlyRunOne) {
  Race("FIS", "");
  // The run 2 times are 0 without a status. With this basis they are not reported as a missing
  // time, and the total in field 10 is the run 1 time.
  WriteRacers({{"A", "10", 40, 0, "", "1"}, {"B", "10", 45.5f, 0, "", "2"}});
  Answers("3");
  EXPECT_EQ(Run(), "Y");
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(dialogs->WasAsked("Points will be Calculated based on RUN 1 TIMES"));
  EXPECT_FLOAT_EQ(Record(2).Single(10), 45.5f);
}

TEST_F(SkiCrossPointsTest, RefusalsAndCancelsLeaveTheRacersAsTheyWere) {
  struct Case {
    const char* name;
    const char* asked;  // nullptr: nothing shown
    std::function<void()> arrange;
  } cases[] = {
      {"no jury", "JURY & TECH. DATA MISSING", [this] { std::filesystem::remove(Path("JRY")); }},
      {"no weather", "WEATHER INFORMATION MISSING",
       [this] { testsupport::WriteFileBytes(Path("WTH"), ""); }},
      {"run time missing", "RACER TIME MISSING",
       [this] {
         // ECHO gets no run 2 time and has no status to explain it, which stops a calculation
         // based on both runs.
         std::vector<SxRacer> r = LadderOfEight();
         r[4].run2 = 0;
         WriteRacers(r);
       }},
      {"no racers", "RACER FILE IS EMPTY", [this] { WriteRacers({}); }},
      {"ladder not loaded", "Race Ladder not Loaded - Execution Terminated",
       [this] {
         // KILO is given a ladder bib but no final rank, as if the ladder had not yet been run to
         // its end.
         std::vector<SxRacer> r = LadderOfEight();
         r[10].rank44 = "";
         r[10].ladderBib = "12";
         WriteRacers(r);
       }},
      {"no starter", "Race does nor contain enough Racers - Execution Terminated",
       [this] {
         WriteRacers({{"A", "10", 0, 0, "DNS"}, {"B", "10", 0, 0, "DNS"}});
       }},
      {"basis cancelled", nullptr,
       [this] { dialogs->Answer("Calculate the Points based on", "0"); }},
      {"basis refused", nullptr, [this] { dialogs->Answer("Points will be Calculated", "1"); }},
      {"limit cancelled", nullptr,
       [this] {
         // Declining the default leads to the typed limit, where button 0 cancels although a
         // number stands in the box.
         dialogs->Answer("Award no points beyond", "0");
         dialogs->AnswerInput("Enter Number of Racers", "5", 0);
       }},
      {"list cancelled", nullptr, [this] { dialogs->AnswerInput("List Used for RACER", "", 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDialogs();
    // The first two cases spoil these files, so they are written again before each case.
    Jury();
    Weather("3A");
    WriteRacers(LadderOfEight());
    testsupport::WriteFileBytes(Path("CLC"), "OLD CALCULATION\r\n");
    testsupport::WriteFileBytes(Path("SD7"), "1;2\r\n");
    // The case's own answer is queued ahead of the usual ones from Answers, and it is the one that
    // has to be used for the cancel to take place.
    c.arrange();
    // Taken after arrange, since several cases write other racers.
    const std::string racers = File("RCR");
    // A count of 2 and the old report and data file show that a refused calculation also discards
    // the earlier one: the count returns to 0 and both files go.
    results::CalcRunsDone = 2;
    Answers();
    Run();
    EXPECT_TRUE(results::RptCancel);
    if (c.asked) {
      EXPECT_TRUE(dialogs->WasAsked(c.asked));
    }
    EXPECT_EQ(File("RCR"), racers) << "fields 10, 11 and 44 as they were";
    EXPECT_FALSE(Exists("CLC"));
    EXPECT_FALSE(Exists("SD7"));
    EXPECT_EQ(results::CalcRunsDone, 0);
  }
}

TEST_F(SkiCrossPointsTest, AnEmptyHeaderStopsAtTheReport) {
  WriteRacers(LadderOfEight());
  Answers();
  // The report reads the header again: an empty one stops the calculation.
  testsupport::WriteFileBytes(Path("HDR"), "");
  // The header state read in SetUp is still in memory. The racers are compared afterwards because
  // ranks and points must not reach the file when the report fails.
  Run();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_FALSE(Exists("CLC"));
  EXPECT_EQ(File("RCR"), before);
}

TEST_F(SkiCrossPointsTest, NationalListMayBeLeftEmpty) {
  Race("NAT", "");
  WriteRacers(Starters(3));
  dialogs->Answer("Calculate the Points based on", "2");
  dialogs->Answer("Points will be Calculated", "0");
  dialogs->Answer("Award no points beyond", "1");
  // A national race asks for its list under another prompt. An empty answer is accepted here and
  // printed as four underscores.
  dialogs->Answer("National Points List", "");
  Run();
  ASSERT_FALSE(results::RptCancel);
  EXPECT_NE(LineWith("RACE POINTS CALCULATION").find("SEEDING LIST USED: NAT # ____"),
            std::string::npos);
  // Not a FIS race: no event level, so the value is uncapped and the level text empty.
  EXPECT_NE(LineWith("Total Race Points - Race Level ").find("0050"), std::string::npos);
}

}  // namespace
