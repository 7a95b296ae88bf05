// The result data step: SD7 lines and SD3 counts against expected files, the status
// codes by discipline, the skip rules, the order of the classified racers, the refusals,
// and the official results leaving SD3 and SD7 beside SD6 once the step is installed.
#include "output/ResultDataFiles.h"

#include "OutputFixture.h"
#include "common/Errors.h"
#include "reports/SortSettings.h"
#include "results/OfficialResults.h"
#include "results/PenaltyRanking.h"

namespace {

using outtest::Racer;

// Runs the result data step on the fixture's racer file and reads the classified order from the
// global sort tables the step fills. Both helpers work on shared state, so Order describes the
// latest Run.
class ResultDataFilesTest : public outtest::OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    common::LoadMessageTable();
    // Set after the base SetUp, which resets the state. The codex matters to the step: one
    // beginning with REC changes which racers count.
    racefile::RaceCodex = "CAN1234.567";
  }

  bool Run(const std::string& kind = "N", bool oneRun = false) {
    return output::WriteResultDataFiles(Path("RCR"), kind, oneRun);
  }

  // Record numbers of the classified racers in results order.
  std::vector<int> Order() const {
    // The sort table is used from index 1, and just its first RacerCount entries belong to the
    // latest run.
    std::vector<int> order;
    for (int i = 1; i <= racefile::RacerCount; ++i)
      order.push_back(racefile::SortRecNo[static_cast<size_t>(i)]);
    return order;
  }
};

// Ten racers, one for nearly every rule. ALPHA and BRAVO are classified; CHARLIE, DELTA, ECHO,
// FOXTROT and GOLF get the five SD7 lines in record order. The deleted racer, the card of zeros
// and, outside league and recreational races, the U10 racer are left out.
std::vector<Racer> MixedField() {
  std::vector<Racer> r(10);
  r[0].name = "ALPHA Anna";
  // ALPHA and BRAVO both total 91.35, from different runs, so just their start numbers, 12 and 30,
  // can decide the order.
  r[0].run1 = 45.10f, r[0].run2 = 46.25f, r[0].total = 91.35f, r[0].start = "12";
  r[1].name = "BRAVO Bea";
  r[1].run1 = 45.60f, r[1].run2 = 45.75f, r[1].total = 91.35f, r[1].start = "30";
  r[1].points = 0;
  r[2].name = "CHARLIE Clara";
  r[2].status1 = "DNS";
  r[3].name = "DELTA Dora";
  r[3].run1 = 45.5f, r[3].status2 = "DSQ", r[3].gate2 = "17";
  r[4].name = "ECHO Eva";
  // ECHO checks two substitutions: the seed of 1250.00 is written as 999.00, and with no
  // four-digit year the 85 becomes 1985.
  r[4].status1 = "DNF", r[4].seed = "1250.00", r[4].year4 = "", r[4].year2 = "85";
  r[5].name = "FOXTROT Fay";
  r[5].status1 = "NPS";
  r[6].deleted = true;
  r[7].name = "NOCARD Nina", r[7].card = "0000000", r[7].status1 = "DNS";
  r[8].name = "SPECIAL Sue", r[8].category = "U10", r[8].status1 = "DNS";
  r[9].name = "GOLF Gina";
  // The four-digit year is not a number, so the two-digit 05 is used and gives 2005.
  r[9].run1 = 44.0f, r[9].status2 = "DNF", r[9].year4 = "19ab", r[9].year2 = "05";
  r[9].club = "XYZ";
  return r;
}

TEST_F(ResultDataFilesTest, MixedTwoRunRaceGivesItsLinesAndCounts) {
  racefile::RaceLevel = "FIS";
  Racers(MixedField());
  ASSERT_TRUE(Run());
  ExpectGolden(File("SD7"), "mixed-fis.SD7");
  ExpectGolden(File("SD3"), "mixed.SD3");
  const auto sd3 = ReadLines("SD3");
  // SD3 has four lines: the event kind, the run letter, and one line of counts for each run.
  ASSERT_EQ(sd3.size(), 4u);
  // The last three counts match the field's DNS, DNF and DSQ. Run 1 has CHARLIE's DNS, ECHO's DNF
  // and no DSQ; the next line has no DNS, GOLF's DNF and DELTA's DSQ for run 2.
  EXPECT_EQ(sd3[2], "1;1;3;4;1;1;0");
  EXPECT_EQ(sd3[3], "1;2;3;0;0;1;1");
  const auto sd7 = ReadLines("SD7");
  ASSERT_EQ(sd7.size(), 5u);
  for (const std::string& line : sd7) EXPECT_EQ(common::SplitAt(line, ';').size(), 19u) << line;
  EXPECT_EQ(common::SplitAt(sd7[1], ';')[2], "DSQ2");
  EXPECT_EQ(common::SplitAt(sd7[1], ';')[3], "17");
  EXPECT_EQ(common::SplitAt(sd7[2], ';')[3], "");         // DNF1: no gate
  EXPECT_EQ(common::SplitAt(sd7[2], ';')[11], "999.00");  // seed 1250
  EXPECT_EQ(common::SplitAt(sd7[2], ';')[9], "1985");     // two-digit 85
  EXPECT_EQ(common::SplitAt(sd7[3], ';')[2], "2");        // NPS, no run-2 status
  EXPECT_EQ(common::SplitAt(sd7[4], ';')[9], "2005");     // "19ab" and 05
  EXPECT_EQ(common::SplitAt(sd7[4], ';')[14], "044.00");  // run-1 time of a DNF2
  // Tie at 91.35: the racer who started 30th comes first.
  EXPECT_EQ(Order(), (std::vector<int>{2, 1}));
  // The start number is kept as a second sort value beside the total, and at equal totals the
  // higher one wins.
  EXPECT_FLOAT_EQ(results::SortValue2[1], 30.0f);
  EXPECT_FLOAT_EQ(racefile::SortValue[1], 91.35f);
  // Counts every record in the file, including the deleted racer and the others that were left
  // out.
  EXPECT_EQ(racefile::RacerRecordCount, 10);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(ResultDataFilesTest, NationalRaceMovesCardAndClubToFields17And19) {
  racefile::RaceLevel = "NAT";
  Racers(MixedField());
  ASSERT_TRUE(Run());
  ExpectGolden(File("SD7"), "mixed-nat.SD7");
  const auto f = common::SplitAt(ReadLines("SD7")[4], ';');
  EXPECT_EQ(f[6], "");
  EXPECT_EQ(f[10], "");
  EXPECT_EQ(f[11], "");
  // GOLF is the tenth racer and gave no card, so this is the fixture's default, 100000 plus 10.
  EXPECT_EQ(f[16], "100010");
  EXPECT_EQ(f[17], "");
  EXPECT_EQ(f[18], "XYZ");
}

// League racers hold national cards: a league race's lines carry them as a national
// race's do (a league race keeps its special categories, so it has one line more).
TEST_F(ResultDataFilesTest, LeagueRaceMovesCardAndClubToFields17And19) {
  racefile::RaceLevel = "LGR";
  Racers(MixedField());
  ASSERT_TRUE(Run());
  const auto lines = ReadLines("SD7");
  ASSERT_EQ(lines.size(), 6u);
  // SPECIAL Sue's U10 line now comes before GOLF's and moves it from index 4 to 5.
  const auto f = common::SplitAt(lines[5], ';');
  EXPECT_EQ(f[7], "GOLF");
  const std::vector<std::string> got = {f[6], f[10], f[11], f[16], f[17], f[18]};
  EXPECT_EQ(got, (std::vector<std::string>{"", "", "", "100010", "", "XYZ"}));
}

// A ";" typed in a name, nation or club would shift every later field for the XML
// writers; the lines take those texts as the classified racers' lines do.
TEST_F(ResultDataFilesTest, SeparatorsInTextsNeverSplitALine) {
  for (const std::string level : {"FIS", "NAT"}) {
    SCOPED_TRACE(level);
    racefile::RaceLevel = level;
    std::vector<Racer> r(1);
    // Separators are placed in name, nation and club at once. A single one left in the text would
    // give more than 19 fields.
    r[0].name = "O;BRIEN, Ann;a";
    r[0].nation = "C;A";
    r[0].club = "X;,Z";
    r[0].status1 = "DNF";
    Racers(r);
    ASSERT_TRUE(Run());
    const auto lines = ReadLines("SD7");
    ASSERT_EQ(lines.size(), 1u);
    const auto f = common::SplitAt(lines[0], ';');
    ASSERT_EQ(f.size(), 19u) << lines[0];
    EXPECT_EQ(lines[0].find(','), std::string::npos) << lines[0];
    EXPECT_EQ(f[2], "DNF1");
    // Nation is checked in the FIS line and club in the national one, since each stands in its own
    // field there. The ";," in the club turns into one blank, not two.
    EXPECT_EQ(level == "FIS" ? f[10] : f[18], level == "FIS" ? "C A" : "X Z");
  }
}

// A run-1 status loses its digit just when a speed race has one run: SG gives DSQ, but DNS1 once
// TwoRunSpeedRace is set. A run-2 status keeps its 2 even for a one-run downhill, as the last case
// shows.
TEST_F(ResultDataFilesTest, StatusCodeCarriesTheRunDigitExceptInAOneRunSpeedRace) {
  struct Case {
    std::string discipline;
    bool twoRunSpeed;
    std::string status1, status2, code;
  };
  const Case cases[] = {{" D", false, "DNS", "", "DNS"},  {"SG", true, "DNS", "", "DNS1"},
                        {" S", false, "DNS", "", "DNS1"}, {"SG", false, "DSQ", "", "DSQ"},
                        {" G", false, "", "DNF", "DNF2"}, {" G", false, "DNQ", "", "DNQ1"},
                        {" D", false, "", "DNS", "DNS2"}};
  for (const Case& c : cases) {
    racefile::RaceDiscipline = c.discipline;
    racefile::TwoRunSpeedRace = c.twoRunSpeed;
    Racer r;
    r.status1 = c.status1, r.status2 = c.status2;
    // A racer whose status belongs to run 2 needs a run-1 time, so that he has come through the
    // first run.
    if (c.status1.empty()) r.run1 = 50;
    Racers({r});
    // The kind follows the discipline: "Y" for the two speed disciplines, "N" for the others.
    ASSERT_TRUE(Run(c.discipline == " D" || c.discipline == "SG" ? "Y" : "N"));
    const auto sd7 = ReadLines("SD7");
    ASSERT_EQ(sd7.size(), 1u) << c.discipline << c.status1 << c.status2;
    EXPECT_EQ(common::SplitAt(sd7[0], ';')[2], c.code) << c.discipline;
  }
}

// Three ways of not being counted: a deleted name, a card of 0 and a card that is not a number.
// The third racer has a time and a total, yet is neither classified nor counted.
TEST_F(ResultDataFilesTest, NobodyCountedWritesZeroCounts) {
  std::vector<Racer> r(3);
  r[0].deleted = true;
  r[1].card = "", r[1].status1 = "DNS";
  // An empty card would become 100002 in MakeRecord, so the racer gets "0" instead.
  r[1].card = "0";
  r[2].card = "ABC", r[2].run1 = 50, r[2].total = 50;
  Racers(r);
  ASSERT_TRUE(Run());
  EXPECT_EQ(ReadLines("SD3"),
            (std::vector<std::string>{"N", "N", "1;1;0;0;0;0;0", "1;2;0;0;0;0;0"}));
  EXPECT_EQ(File("SD7"), "");
  EXPECT_EQ(racefile::RacerCount, 0);
}

// SD3's first two lines: the event kind, then "Y" for a one-run and "N" for a two-run race.
TEST_F(ResultDataFilesTest, Sd3HeadsWithTheKindAndTheRunLetter) {
  struct Case {
    const char* kind;
    bool oneRun;
    const char* letter;
  } cases[] = {{"N", false, "N"}, {"N", true, "Y"}, {"Y", true, "Y"}, {"Y", false, "N"}};
  racefile::RaceLevel = "FIS";
  for (const Case& c : cases) {
    // Written anew for each case, so every run starts from the same racer file.
    Racers(MixedField());
    ASSERT_TRUE(Run(c.kind, c.oneRun)) << c.kind << c.letter;
    const auto sd3 = ReadLines("SD3");
    ASSERT_EQ(sd3.size(), 4u) << c.kind << c.letter;
    EXPECT_EQ(sd3[0], c.kind);
    EXPECT_EQ(sd3[1], c.letter) << c.kind;
    EXPECT_EQ(sd3[2], "1;1;3;4;1;1;0") << "the counts do not hang on the letter";
  }
}

// An empty racer file still counts as success. SD7 is there without a line while SD3 is missing,
// so a reader cannot take one file as a sign of the other.
TEST_F(ResultDataFilesTest, EmptyRacerFileLeavesSd7EmptyAndNoSd3) {
  testsupport::WriteFileBytes(Path("RCR"), "");
  ASSERT_TRUE(Run("Y", true));
  EXPECT_TRUE(Exists("SD7"));
  EXPECT_EQ(File("SD7"), "");
  EXPECT_FALSE(Exists("SD3"));
  EXPECT_EQ(racefile::RacerCount, 0);
}

TEST_F(ResultDataFilesTest, TrainingKindOrdersByStartAndWritesNoFile) {
  std::vector<Racer> r(3);
  r[0].start = "3", r[0].run1 = 50, r[0].total = 50;
  r[1].start = "1", r[1].status1 = "DNS";
  r[2].start = "2", r[2].run1 = 49, r[2].total = 49;
  Racers(r);
  ASSERT_TRUE(Run("T", true));
  EXPECT_FALSE(Exists("SD3"));
  EXPECT_FALSE(Exists("SD7"));
  // Start numbers 1, 2 and 3 belong to records 2, 3 and 1. Ordered by time, record 3 would lead;
  // here the DNS racer keeps his place by start number.
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));
}

// The step returns true without doing anything, so true alone does not mean that the files exist.
TEST_F(ResultDataFilesTest, UnofficialModeDoesNothing) {
  results::UnofficialMode = true;
  Racers(MixedField());
  EXPECT_TRUE(Run());
  EXPECT_FALSE(Exists("SD3"));
  EXPECT_FALSE(Exists("SD7"));
}

// Four racers with times and zero points stop the run in a FIS race, which also asks for a new
// calculation through RecalcNeeded. In a downhill the training question comes first. The SRS race
// goes through with the same racers.
TEST_F(ResultDataFilesTest, FourthZeroPointsRacerStopsTheRun) {
  struct Case {
    std::string level, discipline, kind;
    bool refused;
    bool trainingQuestion;
  };
  const Case cases[] = {{"FIS", " G", "N", true, false},
                        {"FIS", " D", "Y", true, true},
                        {"SRS", " G", "N", false, false}};
  for (const Case& c : cases) {
    // Both flags are global and stay set after a refusal, so each case clears them first.
    results::RptCancel = results::RecalcNeeded = false;
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    std::vector<Racer> r(4);
    for (int i = 0; i < 4; ++i) {
      // Times of 40 to 43 seconds, with the total equal to the single run, make all four
      // classified racers.
      r[static_cast<size_t>(i)].run1 = 40.0f + static_cast<float>(i);
      r[static_cast<size_t>(i)].total = r[static_cast<size_t>(i)].run1;
      r[static_cast<size_t>(i)].points = 0;
    }
    Racers(r);
    // "1" answers that this is no training run, so the downhill goes on to the points refusal; "2"
    // is the yes of the next test.
    dialogs.Answer("TRAINING RUN", "1");
    // Earlier cases have left prompts behind, so the checks below use the increase.
    const int asked = Count("RACE POINTS NOT CALCULATED");
    const int training = Count("TRAINING RUN");
    EXPECT_EQ(Run(c.kind, true), !c.refused) << c.level << c.discipline;
    EXPECT_EQ(results::RptCancel, c.refused);
    EXPECT_EQ(results::RecalcNeeded, c.refused);
    EXPECT_EQ(Count("RACE POINTS NOT CALCULATED") - asked, c.refused ? 1 : 0);
    EXPECT_EQ(Count("TRAINING RUN") - training, c.trainingQuestion ? 1 : 0) << c.discipline;
  }
}

// Answering yes also makes the step return false, but with the advice to use the training report:
// no points message appears and no new calculation is asked for.
TEST_F(ResultDataFilesTest, TrainingAnswerYesStopsWithItsMessages) {
  racefile::RaceLevel = "FIS";
  racefile::RaceDiscipline = " D";
  std::vector<Racer> r(4);
  for (Racer& x : r) x.run1 = x.total = 50, x.points = 0;
  Racers(r);
  dialogs.Answer("TRAINING RUN", "2");
  EXPECT_FALSE(Run("Y", true));
  EXPECT_EQ(Count("USE TRAINING TIMES REPORT"), 1);
  EXPECT_EQ(Count("RACE POINTS NOT CALCULATED"), 0);
  EXPECT_FALSE(results::RecalcNeeded);
}

TEST_F(ResultDataFilesTest, RecreationalRaceKeepsSpecialCategoriesAndSkipsThePointsCheck) {
  // Five zero-point racers would exceed the limit of the points check, and U10 would be left out
  // elsewhere. This codex lifts both rules, so all five are classified.
  racefile::RaceCodex = "REC1234";
  std::vector<Racer> r(5);
  for (size_t i = 0; i < r.size(); ++i) {
    r[i].run1 = r[i].total = 40.0f + static_cast<float>(i);
    r[i].points = 0;
    r[i].category = "U10";
  }
  Racers(r);
  EXPECT_TRUE(Run());
  EXPECT_EQ(racefile::RacerCount, 5);
}

TEST_F(ResultDataFilesTest, Sd7PathTakenByAFolderEndsWithRequestTerminated) {
  // A folder in the file's place makes opening SD7 fail. The step must then return false and set
  // RptCancel, so that its caller stops too.
  std::filesystem::create_directory(Path("SD7"));
  Racers(MixedField());
  EXPECT_FALSE(Run());
  EXPECT_TRUE(results::RptCancel);
  EXPECT_GE(Count("REQUEST TERMINATED"), 1);
}

// Record 1 did not finish but holds rank 2, so he follows record 2 with rank 1 among the
// classified. Record 3 has a DNF and no rank and gets the only SD7 line.
TEST_F(ResultDataFilesTest, RankedSkiCrossDnfIsClassifiedByHisRank) {
  racefile::RaceDiscipline = "SX";
  std::vector<Racer> r(3);
  r[0].status1 = "DNF", r[0].ladderBib = "4", r[0].skiCrossRank = "2";
  r[1].run1 = r[1].total = 30, r[1].skiCrossRank = "1";
  r[2].status1 = "DNF";
  Racers(r);
  ASSERT_TRUE(Run("N", true));
  EXPECT_EQ(Order(), (std::vector<int>{2, 1}));
  EXPECT_EQ(ReadLines("SD7").size(), 1u);
}

TEST_F(ResultDataFilesTest, SortKeysComeBeforeTheTotal) {
  // The first sort key is set to the nation, descending. SUI therefore comes first in spite of the
  // slowest time, 50, and the two AUT racers follow by total, 39 before 40.
  shell::SortKeyFields[1] = 20;
  shell::SortKeyTable[1][2] = "D";
  std::vector<Racer> r(3);
  r[0].nation = "AUT", r[0].run1 = r[0].total = 40;
  r[1].nation = "SUI", r[1].run1 = r[1].total = 50;
  r[2].nation = "AUT", r[2].run1 = r[2].total = 39;
  Racers(r);
  ASSERT_TRUE(Run("N", true));
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));
}

// Goes through the official results instead of calling the step directly, so it checks that the
// installed step runs as part of them.
TEST_F(ResultDataFilesTest, OfficialResultsLeaveSd3AndSd7BesideSd6OnceInstalled) {
  // Must come before RACERSLT, which runs the step just when it has been installed.
  output::InstallResultDataStep();
  racefile::RaceLevel = "NAT";
  racefile::RaceCodex = "NAT1234";
  Jury({{"J.DOE CAN"}}, {}, "NAT1234");
  Forerunners({"A.SETTER CAN", "B.SETTER CAN"});
  Weather("SUNNY", "HARD", "-5", "-2");
  // Puts a calculation file in place and, with the next line, marks both runs as calculated before
  // the results are requested.
  testsupport::WriteFileBytes(Path("CLC"), "CLC\r\n");
  results::CalcRunsDone = 2;
  Racers(MixedField());
  results::RACERSLT("N", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("SD6"));
  EXPECT_EQ(ReadLines("SD3").size(), 4u);
  EXPECT_EQ(ReadLines("SD7").size(), 5u);
  const auto sd6 = ReadLines("SD6");
  // SD6 takes the two classified racers and SD7 the five others; the remaining three of the ten
  // appear in neither.
  ASSERT_EQ(sd6.size(), 2u);
  // BRAVO leads through the same tie rule as in SD7's order, the higher start number first. Index
  // 7 is the surname, as it is in an SD7 line.
  EXPECT_EQ(common::SplitAt(sd6[0], ';')[7], "BRAVO");
}

}  // namespace
