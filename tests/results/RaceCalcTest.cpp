// The calculation run: race points and places, the refusals, the penalty figures and the
// calculation data file, and the calculation report against expected files.
#include "results/RaceCalc.h"

#include <cstdlib>

#include "RaceCalcFixture.h"
#include "common/Dates.h"
#include "racefile/RaceStateFile.h"
#include "results/PenaltyReport.h"

namespace {

using calctest::CalcRacer;

// Points are F x t / t0 - F, worked to hundredths: 1250 x 100.01 / 100 - 1250 = 0.125 gives
// "0000.13". Large results stop at 9999.97, below the 9999.99 that a racer without points holds:
// 730 x 15 - 730 = 10220 is cut, while 730 x 14.697 - 730 = 9998.81 still fits.
TEST(RacePointsText, FormulaRoundedHalfAHundredthUp) {
  struct Case {
    double f, t, t0;
    const char* text;
  } cases[] = {
      {730, 105.00, 100.00, "0036.50"}, {1250, 100.01, 100.00, "0000.13"},
      {730, 100.00, 100.00, "0000.00"}, {1010, 91.35, 91.35, "0000.00"},
      {730, 1500.0, 100.0, "9999.97"},  {1250, 900.0, 100.0, "9999.97"},
      {730, 1469.7, 100.0, "9998.81"},
  };
  for (const Case& c : cases) EXPECT_EQ(results::RacePointsText(c.f, c.t, c.t0), c.text) << c.t;
}

// The calculated figure is (a + b - c) / 10: 120.50 + 95.25 - 160.00 = 55.75 gives 5.58. The
// applied figure then loses Z, is held at zero, gains the adder and meets the limits. With Z 10
// and adder 3, 5.575 - 10 falls below zero and becomes 0, so 3.00 applies; adding before the hold
// would give 0. The maximum comes after the minimum, so 5.58 is raised to 8 and lowered to 6, with
// both flags set.
TEST(ComputePenalty, FiguresOfTheWorkedSums) {
  struct Case {
    double a, b, c, z, adder, min, max;
    bool national;
    // The first text is the calculated penalty, which keeps its sign and ignores Z, adder and
    // limits; the second is the applied one. Reaching the maximum sets natCapped in a national
    // race and loweredToMax in any other, not both.
    const char *sd1, *sd2;
    bool zBelow, natCapped, raised, lowered;
  } cases[] = {
      {120.50, 95.25, 160.00, 0, 0, 0, 999, false, "5.58", "5.58", false, false, false, false},
      {120.50, 95.25, 160.00, 10, 0, 0, 999, false, "5.58", "0.00", true, false, false, false},
      {120.50, 95.25, 160.00, 10, 3, 0, 999, false, "5.58", "3.00", true, false, false, false},
      {100.00, 50.00, 165.00, 0, 0, 0, 999, false, "-1.50", "0.00", true, false, false, false},
      {900.00, 900.00, 0.00, 0, 0, 0, 150, true, "180.00", "150.00", false, true, false, false},
      {900.00, 900.00, 0.00, 0, 0, 0, 150, false, "180.00", "150.00", false, false, false, true},
      {120.50, 95.25, 160.00, 0, 0, 8, 999, false, "5.58", "8.00", false, false, true, false},
      {120.50, 95.25, 160.00, 0, 0, 8, 6, false, "5.58", "6.00", false, false, true, true},
  };
  for (const auto& c : cases) {
    const results::PenaltyFigures f =
        results::ComputePenalty(c.a, c.b, c.c, c.z, c.adder, c.min, c.max, c.national);
    EXPECT_EQ(results::Sd2Number(f.calculated), c.sd1) << c.a << " " << c.z;
    EXPECT_EQ(results::Sd2Number(f.applied), c.sd2) << c.a << " " << c.z;
    EXPECT_EQ(f.zBelowZero, c.zBelow);
    EXPECT_EQ(f.natCapped, c.natCapped);
    EXPECT_EQ(f.raisedToMin, c.raised);
    EXPECT_EQ(f.loweredToMax, c.lowered);
  }
  // The sum s is kept before the division by ten, so it is 55.75 here and not 5.575.
  EXPECT_DOUBLE_EQ(results::ComputePenalty(120.5, 95.25, 160, 0, 0, 0, 999, false).s, 55.75);
}

// A half goes up even from an even number: 730.5 gives 731, where rounding halves to even would
// give 730.
TEST(Sd2FValue, RoundedDigitsOnly) {
  EXPECT_EQ(results::Sd2FValue(1010), "1010");
  EXPECT_EQ(results::Sd2FValue(730.4), "730");
  EXPECT_EQ(results::Sd2FValue(730.5), "731");
}

class RaceCalcTest : public calctest::CalcTest {
 protected:
  // The base leaves a national race; some tests switch it to FIS. A national race asks for the
  // first list and a FIS race for the second, so both answers are scripted.
  void SetUp() override {
    CalcTest::SetUp();
    dialogs.Answer("National Points List", "1234");
    dialogs.Answer("FIS List Used", "7");
  }
  // The data file has three lines in a fixed order: calculated penalty, applied penalty, F-value.
  std::vector<std::string> Sd2() const { return common::SplitLines(File("SD2")); }
  // The report against its expected file (TRIV_UPDATE_GOLDEN=1 writes it instead).
  void ExpectGolden(const std::string& extension, const std::string& name) const {
    const std::string golden = loadtest::DataFile("calc/" + name);
    // Setting the variable to any value, even 0, switches to writing. The comparison below then
    // reads back what was just written, so such a run does not test the report.
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr)
      testsupport::WriteFileBytes(golden, File(extension));
    EXPECT_EQ(File(extension), testsupport::ReadFileBytes(golden)) << name;
  }
  std::string StateLine(int n) const {
    return common::SplitLines(File("MSR")).at(static_cast<size_t>(n - 1));
  }
};

// Seven finishers of a one-run slalom (F 730) and two who did not finish.
std::vector<CalcRacer> SevenFinishers() {
  // The order matters, as tests address records by position: DNF is record 3 and DNS record 9.
  // These two hold the lowest seed points, so wrongly counting or dropping either one changes the
  // penalty.
  return {{"WINNER, ANNA", "12.50", 100.00f},  {"SECOND, BEA", "30.00", 105.00f},
          {"DNF, CARLA", "5.00", 0, 0, "DNF"}, {"THIRD, DORA", "45.25", 106.10f},
          {"FOURTH, EVA", "8.75", 107.00f},    {"FIFTH, FAY", "60.00", 109.99f},
          {"SIXTH, GINA", "22.00", 111.11f},   {"SEVENTH, HANNA", "99.00", 120.00f},
          {"DNS, IDA", "3.00", 0, 0, "DNS"}};
}

// Times are compared with the winner's 100.00, so 106.10 gives 730 x 1.061 - 730 = 44.53. Racers
// who did not finish get 9999.99 and place 0, and do not use up a place: record 4 is third.
TEST_F(RaceCalcTest, RacePointsAndPlacesOfEveryRacer) {
  WriteCalcRacers(SevenFinishers());
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  const char* points[] = {"0000.00", "0036.50", "9999.99", "0044.53", "0051.10",
                          "0072.93", "0081.10", "0146.00", "9999.99"};
  const char* places[] = {"001.00", "002.00", "000.00", "003.00", "004.00",
                          "005.00", "006.00", "007.00", "000.00"};
  for (int r = 1; r <= 9; ++r) {
    EXPECT_EQ(Field(r, 11), points[r - 1]) << r;
    EXPECT_EQ(Field(r, 39), places[r - 1]) << r;
  }
  EXPECT_EQ(results::FinisherPointsCount, 7);
  EXPECT_EQ(results::CalcRunsDone, 1);
  EXPECT_EQ(StateLine(10), "1");
  EXPECT_EQ(StateLine(4), "0");
  EXPECT_FALSE(results::RecalcNeeded);
  ExpectGolden("CLC", "seven-finishers.CLC");
  // Best five seeds among the finishers: 8.75 + 12.50 + 22 + 30 + 45.25 = 118.50, with race points
  // 213.23. Best five among the starters: 5 + 8.75 + 12.50 + 22 + 30 = 78.25, counting the DNF but
  // not the DNS. (118.50 + 78.25 - 213.23) / 10 = -1.65, applied as 0.00.
  EXPECT_EQ(File("SD2"), "-1.65\r\n0.00\r\n730\r\n");
  EXPECT_EQ(Count("INFORMATION FOR TECHNICAL DELEGATE"), 0);
}

// A special-category racer left out of a race that is not recreational gets no points and
// no place even when fastest; the next racer is the winner.
TEST_F(RaceCalcTest, LeftOutSpecialCategoryRacerFastestIsNoWinner) {
  std::vector<CalcRacer> racers = SevenFinishers();
  // Inserting at the front moves every other racer down one record, so the real winner is record
  // 2. Had the 90.00 counted as the best time, that winner would get 81.11 points instead of 0.
  racers.insert(racers.begin(), CalcRacer{"YOUNG, FAST", "1.00", 90.00f});
  racers.front().category = "U8";
  WriteCalcRacers(racers);
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  ASSERT_TRUE(results::RecRacersRemoved);
  EXPECT_EQ(Field(1, 11), "9999.99");
  EXPECT_EQ(Field(1, 39), "000.00");
  EXPECT_EQ(Field(2, 11), "0000.00");
  EXPECT_EQ(Field(2, 39), "001.00");
  EXPECT_EQ(Field(3, 11), "0036.50");
  EXPECT_EQ(results::FinisherPointsCount, 7);
}

TEST_F(RaceCalcTest, ThreeFinishersFillTheTablesWithDummies) {
  Race("FIS");
  Weather("730", "", "", "", "");
  // This replaces the fixture's 500 and acts both as the cap on seed points and as the value of
  // each dummy.
  points::DisciplineMaxPoints = 165;
  WriteCalcRacers({{"ONE, A", "20.00", 50.00f},
                   {"TWO, B", "180.00", 51.00f},
                   {"DNS, C", "1.00", 0, 0, "DNS"},
                   {"THREE, D", "40.00", 52.00f},
                   {"NOCARD, E", "2.00", 0, 0, "DNF", "", "-"}});
  // Answer "1" lets the run go on after the notice; the cancelling test further down answers "0".
  dialogs.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Count("INFORMATION FOR TECHNICAL DELEGATE"), 1);
  ExpectGolden("CLC", "three-finishers.CLC");
  // A = 20 + 165 (TWO's 180 capped) + 40 + 2 x 165 = 555.00; C = 0 + 14.60 + 29.20 +
  // 2 x 165 = 373.80; B = 165 (the cardless racer as dummy) + 20 + 40 + 165 + 165 (the
  // missing starter) = 555.00; (555 + 555 - 373.80) / 10 = 73.62.
  const std::vector<std::string> sd2 = Sd2();
  ASSERT_EQ(sd2.size(), 3u);
  EXPECT_EQ(sd2[0], "73.62");
  EXPECT_EQ(sd2[1], "73.62");
  EXPECT_EQ(sd2[2], "730");
}

// Eleven finishers of a two-run race, the 10th and 11th tied, with DNS, DNF, DSQ, cardless
// and "0000000" racers; nation and club columns on.
TEST_F(RaceCalcTest, TwoRunRaceWithTiedEleventhAndWideColumns) {
  reports::RptIncNation = true;
  reports::RptWidth = 92;
  reports::RptMargin = 1;
  std::vector<CalcRacer> racers;
  const float run1[] = {50.00f, 50.50f, 51.00f, 51.20f, 51.40f, 51.60f,
                        51.80f, 52.00f, 52.20f, 52.60f, 52.60f, 53.00f};
  const char* seeds[] = {"80.00", "70.00", "60.00", "50.00", "45.00", "90.00",
                         "95.00", "99.00", "98.00", "10.00", "97.00", "85.00"};
  // Each second run is 50.00, so the first run alone decides the order. Record 10 has the lowest
  // seed points, which puts it among the best five whatever its place in the tie.
  for (int i = 0; i < 12; ++i) {
    CalcRacer r{"RACER " + std::string(1, static_cast<char>('A' + i)) + ", X", seeds[i], run1[i],
                50.0f};
    racers.push_back(r);
  }
  racers.push_back({"STARTED LATE, DNS", "1.00", 0, 0, "DNS"});
  racers.push_back({"OUT IN TWO, DSQ", "2.00", 49.00f, 0, "", "DSQ"});
  racers.push_back({"FELL, DNF", "3.00", 0, 0, "DNF"});
  racers.push_back({"ZERO CARD, Z", "4.00", 40.00f, 40.00f, "", "", "0000000"});
  racers.push_back({"NO CARD, Y", "5.00", 45.00f, 45.00f, "", "", "-"});
  // Record 11 starts later than record 10, so it is 10th and record 10, among the best
  // five, is 11th: eleven rows.
  racers[10].start = 40;
  WriteCalcRacers(racers);
  results::RACECALC(false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(results::CalcRunsDone, 2);
  EXPECT_EQ(Field(16, 11), "9999.99");  // fastest, but no card
  EXPECT_EQ(Field(17, 11), "9999.99");
  EXPECT_EQ(Field(1, 11), "0000.00");
  EXPECT_EQ(Field(2, 11), "0003.65");  // 730 x 100.50 / 100 - 730
  ExpectGolden("CLC", "two-runs-wide.CLC");
  // Only the end is compared, which fixes the F-value line and its line end; the penalty figures
  // are left to the report's expected file.
  EXPECT_EQ(File("SD2").substr(File("SD2").size() - 5), "730\r\n");
}

TEST_F(RaceCalcTest, RefusalsBeforeTheReport) {
  WriteCalcRacers(SevenFinishers());
  testsupport::WriteFileBytes(Path("JRY"), "");
  results::RACECALC(true);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(Count("JURY & TECH. DATA MISSING"), 1);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);

  // The jury file has to be back before the second run, or that run would stop at the jury check
  // again and not reach the F-value. An F of 0 counts as none.
  WriteJury();
  Weather("0", "", "", "", "");
  results::RACECALC(true);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(Count("No 'F' Factor found"), 1);
  EXPECT_FALSE(Exists("CLC"));
  EXPECT_EQ(results::CalcRunsDone, 0);
}

TEST_F(RaceCalcTest, EmptyNationalAnswerPrintsBlanks) {
  WriteCalcRacers(SevenFinishers());
  // An empty answer is not a cancel: the calculation goes on and the report shows underscores in
  // place of the number.
  testsupport::ScriptedDialogs script;
  script.Answer("National Points List", "");
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_NE(File("CLC").find("SEEDING LIST USED: NAT # ____ \r\n"), std::string::npos);
}

// The question comes after the racer file took the new points: a No stops the calculation
// and leaves the race needing one (the calculation on file no longer fits the racer file).
TEST_F(RaceCalcTest, OutOfPeriodListAsksAndNoStopsTheCalculation) {
  Race("FIS");
  WriteCalcRacers(SevenFinishers());
  std::string local;
  const long day = common::DateToLocalOrder("12-01-2025", local);
  // Entry 0 is a filler, so list numbers index the table directly. List 1 ends before the day and
  // list 2 begins on it; answers 0 and 3 name no list in the table and also bring the warning.
  shell::PointsListPeriods = {{0, 0, 0}, {0, day - 480, day - 24}, {0, day, day + 24}};
  shell::PointsListPeriodCount = 2;
  results::CalcRunsDone = 2;
  struct Case {
    const char* answer;
    const char* reply;  // to the warning: "1" No, "0" Yes
    bool warned, cancelled;
  } cases[] = {{"2", "1", false, false},
               {"1", "1", true, true},
               {"0", "1", true, true},
               {"3", "0", true, false}};
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs script;
    script.Answer("FIS List Used", c.answer);
    script.Answer("is not valid on the date", c.reply);
    // Starting from 2 makes both outcomes visible: a cancelled run must bring it to 0 and a
    // completed one-run calculation to 1.
    results::CalcRunsDone = 2;
    results::RACECALC(true);
    EXPECT_EQ(script.WasAsked("Points List # " + std::string(c.answer) + " is not valid"), c.warned)
        << c.answer;
    EXPECT_EQ(results::RptCancel, c.cancelled) << c.answer;
    EXPECT_EQ(results::CalcRunsDone, c.cancelled ? 0 : 1) << c.answer;
    EXPECT_EQ(results::RecalcNeeded, c.cancelled) << c.answer;
    EXPECT_EQ(StateLine(10), c.cancelled ? "0" : "1") << c.answer;
  }
  // A race date that is no date is out of every period.
  racefile::RaceDateLocation = "XX-YY-2025 NOWHERE";
  // List 2 passed without a warning above, so here the unreadable date alone is what brings it.
  testsupport::ScriptedDialogs script;
  script.Answer("FIS List Used", "2");
  script.Answer("is not valid on the date", "1");
  results::RACECALC(true);
  EXPECT_TRUE(results::RptCancel);
}

TEST_F(RaceCalcTest, CancelledNoticeLeavesNoReportAndNoDataFile) {
  Race("FIS");
  WriteCalcRacers({{"ONE, A", "20.00", 50.00f}, {"TWO, B", "30.00", 51.00f}});
  // Old files are planted first, so their absence afterwards shows that the cancelled run removed
  // them and did not merely skip writing.
  testsupport::WriteFileBytes(Path("CLC"), "OLD REPORT\r\n");
  testsupport::WriteFileBytes(Path("SD2"), "1.00\r\n1.00\r\n730\r\n");
  results::CalcRunsDone = 1;
  dialogs.Answer("INFORMATION FOR TECHNICAL DELEGATE", "0");
  results::RACECALC(true);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_FALSE(Exists("CLC"));
  EXPECT_FALSE(Exists("SD2"));
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_EQ(StateLine(10), "0");
  // Race points and places written before the report stay.
  EXPECT_EQ(Field(2, 11), "0014.60");
}

TEST_F(RaceCalcTest, PlaceOfAnEarlierCalculationIsCleared) {
  std::vector<CalcRacer> racers = SevenFinishers();
  // Index 2 is record 3. The run has to write place 0 for racers without a result too, or the old
  // 4 would stay in the file.
  racers[2].place = 4;  // the DNF racer kept a place from before
  WriteCalcRacers(racers);
  results::RACECALC(true);
  EXPECT_EQ(Field(3, 39), "000.00");
  // The exact run of blanks shows that nothing, such as the old place, is printed between name and
  // status.
  EXPECT_NE(File("CLC").find("DNF, CARLA                                       DNF"),
            std::string::npos);
}

TEST_F(RaceCalcTest, ZFactorStrikesThePenaltyButNotTheDataFile) {
  Race("FIS");
  Weather("730", "10", "", "0", "999");
  WriteCalcRacers(SevenFinishers());
  results::RACECALC(true);
  ASSERT_FALSE(results::RptCancel);
  // The first line stays -1.65, the figure before Z is taken off; -1.65 - 10 is below zero, so the
  // applied figure is 0.00.
  const std::vector<std::string> sd2 = Sd2();
  EXPECT_EQ(sd2.at(0), "-1.65");
  EXPECT_EQ(sd2.at(1), "0.00");
  int found = 0;
  for (const std::string& line : common::SplitLines(File("CLC"))) {
    const size_t at = line.find("Calculated Penality - Z Factor < 0");
    if (at == std::string::npos) continue;
    EXPECT_EQ(at, 41u);  // column 42
    EXPECT_EQ(line.find("\"A\""), 2u);
    ++found;
  }
  EXPECT_EQ(found, 1);
  // The formula's 5.58 is struck and followed by 0.00, as is the Z line.
  EXPECT_EQ(common::CountOccurrences(File("CLC"), std::string(7, '\b') + "--------    0.00"), 2);
}

}  // namespace
