// The placing of the racers by the automatic draw: widening, the four ways of forming the
// top seed, the placing pass and the draws of racers on equal seed points.
#include <map>
#include <random>
#include <set>

#include "DrawFixture.h"
#include "common/LineFiles.h"
#include "startorder/DrawState.h"

namespace {

using drawtest::DrawTest;
using drawtest::Racer;
using drawtest::Stored;

// Tests run the draw with RunDraw and then judge it from two outputs: the start positions and bibs
// read back from the racer file, and the text of the last report shown. The helpers turn these
// into maps, sets and line lists that compare directly. They find racers by name, so names in a
// field must differ.
class StartPositions : public DrawTest {
 protected:
  // Position of each racer by name.
  std::map<std::string, int> Positions() {
    // A racer without a position gets 0 here, so a lookup tells "not placed" from "missing". Two
    // racers of one name would collapse into the later one.
    std::map<std::string, int> at;
    for (const Stored& s : ReadRacers()) at[s.name] = s.Start();
    return at;
  }
  std::set<std::string> AtPositions(int from, int to) {
    std::set<std::string> names;
    // The index is the start position itself, counted from 1. An unfilled position contributes an
    // empty name, so a gap makes the set differ from the one Named builds. A position past the end
    // of the list throws through at().
    const std::vector<std::string> at = ByPosition();
    for (int p = from; p <= to; ++p) names.insert(at.at(static_cast<size_t>(p)));
    return names;
  }
  static std::set<std::string> Named(int from, int to) {
    // Both ends are included: Named(14, 17) gives four names, RACER 14 to RACER 17.
    std::set<std::string> names;
    for (int i = from; i <= to; ++i) names.insert("RACER " + std::to_string(i));
    return names;
  }
  // The report lines (margin dropped) of the section a legend opens, up to its next blank.
  static std::vector<std::string> Section(const std::string& report, const std::string& legend) {
    std::vector<std::string> lines = common::SplitLines(report), out;
    // If no line holds the legend, i stops at the end, the step of two goes past it and the result
    // is empty. A missing section therefore shows up as size 0.
    size_t i = 0;
    while (i < lines.size() && lines[i].find(legend) == std::string::npos) ++i;
    // The step of two passes the legend and the line below it, so the size of the result is the
    // number of racer rows. Four margin characters are cut, which means column offsets used by the
    // tests count from after the margin.
    for (i += 2; i < lines.size() && common::TrimStr(lines[i]) != ""; ++i)
      out.push_back(lines[i].substr(4));
    return out;
  }
  // With no report shown this gives an empty text, from which Section returns no lines, instead of
  // calling back() on an empty vector.
  std::string LastReport() const { return shown.empty() ? std::string() : shown.back(); }
};

std::vector<double> TiedAt14To17() {
  // Points rise with the racer number, so RACER k is k-th in seed order. Racers 14 to 17 share
  // 140, between 130 and 180, and a top seed of 15 cuts through the middle of that tie.
  std::vector<double> points;
  for (int i = 1; i <= 20; ++i) points.push_back(i >= 14 && i <= 17 ? 140 : 10.0 * i);
  return points;
}

// A top seed of 15 ends inside the tie at 14 to 17. Accepting the change takes the whole tie in,
// so 17 racers are drawn at random and 18 to 20 follow by points.
TEST_F(StartPositions, TheTopSeedWidensOverRacersTiedAtTheCut) {
  WriteRacers(Field(TiedAt14To17()));
  dialogs.Answer("Top Racers Encountered with matching seed Points", "1");
  dialogs.Answer("Number of Racers in Top Seed Equals", "1");
  AnswerPlainDraw(15);
  EXPECT_EQ(RunDraw(), 0);
  // The question may come just once: after widening to 17 the next racer has 180 against 140, so
  // there is no new tie at the cut.
  int asked = 0;
  for (const std::string& p : dialogs.Prompts())
    asked += p.find("Top Racers Encountered") != std::string::npos;
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(
      dialogs.WasAsked("Top Racers Encountered with matching seed Points < 14 - 17 >\r\n\r\nCHANGE "
                       "THE TOP SEED TO 17"));
  EXPECT_TRUE(dialogs.WasAsked("Number of Racers in Top Seed Equals < 17 >"));
  // The whole tie is inside the top seed, so nobody is left over for a separate draw of tied
  // racers.
  EXPECT_FALSE(dialogs.WasAsked("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS"));
  EXPECT_EQ(AtPositions(1, 17), Named(1, 17));
  EXPECT_EQ(ByPosition()[18], "RACER 18");
  EXPECT_EQ(ByPosition()[20], "RACER 20");
  // The stored count stays at the 15 entered; widening affects the draw but not this value.
  EXPECT_EQ(startorder::TopSeedCount, 15);
}

// The cut after 3 falls in the tie on 30 that runs to the last racer, so widening takes in all
// six. RunDraw then returns 1 instead of 0, and the report uses the legend for a draw of the whole
// field.
TEST_F(StartPositions, WideningToTheLastRacerDrawsTheWholeField) {
  WriteRacers(Field({10, 20, 30, 30, 30, 30}));
  // An SNS file is put there beforehand so that its absence afterwards proves the draw deleted it,
  // not merely that none was written.
  testsupport::WriteFileBytes(Path("SNS"), "  1*1\r\n");
  dialogs.Answer("Top Racers Encountered with matching seed Points", "1");
  dialogs.Answer("PRINT COMPUTER DRAW RESULTS", "1");
  AnswerPlainDraw(3);
  EXPECT_EQ(RunDraw(), 1);
  EXPECT_TRUE(dialogs.WasAsked("CHANGE THE TOP SEED TO 6"));
  EXPECT_EQ(AtPositions(1, 6), Named(1, 6));
  EXPECT_FALSE(Exists(Path("SNS")));
  EXPECT_EQ(startorder::TopSeedCount, 3);
  EXPECT_EQ(Section(LastReport(), "DRAW ALL RACERS AT RANDOM").size(), 6u);
}

TEST_F(StartPositions, TiedRacersLeftOutOfTheTopAreDrawnAfterItOrLeftForTheHand) {
  // Two of the four tied racers win a top place, which allows six different pairs. Collecting the
  // pairs over the seeds shows that the choice really varies.
  std::set<std::set<std::string>> topPairs;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    for (const char* answer : {"1", "2"}) {
      platform::SeedRandom(seed);
      WriteRacers(Field(TiedAt14To17()));
      // A new script for each pass keeps the answers apart and makes WasAsked below speak of this
      // pass alone.
      testsupport::ScriptedDialogs script;
      script.Answer("Top Racers Encountered with matching seed Points", "0");
      script.Answer("Number of Racers in Top Seed Equals", "1");
      script.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", answer);
      script.Answer("PRINT RACERS WITH MATCHING SEED POINTS", "1");
      script.Answer("This Procedure will Perform", "1");
      script.Answer("Assigning Start Positions may be", "15");
      script.Answer("You have Selected the Following Method", "2");
      script.Answer("ASSIGN START POS 1 = BIB #", "1");
      script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
      shown.clear();
      EXPECT_EQ(RunDraw(), 0);
      std::set<std::string> top = AtPositions(1, 15);
      // Racers 1 to 13 are sure of a top place whatever the seed; the remaining two of the 15
      // places go to two of the four tied racers.
      for (int i = 1; i <= 13; ++i) EXPECT_EQ(top.count("RACER " + std::to_string(i)), 1u);
      std::set<std::string> inTop;
      for (int i = 14; i <= 17; ++i)
        if (top.count("RACER " + std::to_string(i))) inTop.insert("RACER " + std::to_string(i));
      ASSERT_EQ(inTop.size(), 2u);
      topPairs.insert(inTop);
      std::set<std::string> leftOut = Named(14, 17);
      for (const std::string& name : inTop) leftOut.erase(name);
      const std::map<std::string, int> at = Positions();
      // Answer 1 draws the two left out for positions 16 and 17. Answer 2 leaves them without a
      // position, keeps 16 empty and shows a list naming them.
      if (std::string(answer) == "1") {
        EXPECT_EQ(AtPositions(16, 17), leftOut);
        EXPECT_FALSE(script.WasAsked("PRINT RACERS WITH MATCHING SEED POINTS"));
      } else {
        for (const std::string& name : leftOut) EXPECT_EQ(at.at(name), 0) << name;
        EXPECT_EQ(ByPosition()[16], "");
        ASSERT_EQ(shown.size(), 1u);
        for (const std::string& name : leftOut) EXPECT_NE(shown[0].find(name), std::string::npos);
      }
      // Racers behind the tie keep 18 to 20 in both cases, so positions left open for the hand are
      // not closed up.
      for (int i = 18; i <= 20; ++i) EXPECT_EQ(at.at("RACER " + std::to_string(i)), i);
    }
  }
  // At least four of the six possible pairs must turn up; a draw that favoured file order would
  // yield too few.
  EXPECT_GT(topPairs.size(), 3u);
}

TEST_F(StartPositions, ALoneTiedRacerLeftOutOfTheTopStartsAtTheCut) {
  std::vector<double> points;
  // RACER 16 gets 150 like RACER 15, so two racers compete for the single place left in a top seed
  // of 15.
  for (int i = 1; i <= 20; ++i) points.push_back(i == 16 ? 150 : 10.0 * i);
  WriteRacers(Field(points));
  dialogs.Answer("Top Racers Encountered with matching seed Points", "0");
  dialogs.Answer("Number of Racers in Top Seed Equals", "1");
  dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
  dialogs.Answer("PRINT COMPUTER DRAW RESULTS", "1");
  AnswerPlainDraw(15);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("< 15 - 16 >"));
  // One of the two won a top place; the other starts at the cut.
  const std::string atCut = ByPosition()[16];
  EXPECT_TRUE(atCut == "RACER 15" || atCut == "RACER 16") << atCut;
  EXPECT_EQ(AtPositions(1, 15).count(atCut == "RACER 15" ? "RACER 16" : "RACER 15"), 1u);
  const std::vector<std::string> tie =
      Section(LastReport(), "RACERS DRAWN FOR TIE AT POSITION  16 - 0150.00");
  // The tie section is printed even though only one racer remains and position 16 is the only one
  // he can get.
  ASSERT_EQ(tie.size(), 1u);
  EXPECT_EQ(common::TrimStr(tie[0].substr(14, 21)), atCut);
  EXPECT_EQ(tie[0].substr(45), "  1    16   16");
  EXPECT_EQ(Section(LastReport(), "DRAW OF TOP RACERS 15").size(), 15u);
  EXPECT_EQ(Section(LastReport(), "DRAW RACERS WITH 0150.00 POINTS FOR TOP 15").size(), 2u);
}

TEST_F(StartPositions, KeptTopSeedStaysWhereItIsAndTheRestFollowsFromTheCut) {
  std::vector<Racer> racers = Field({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  // The three holding positions 1 to 3 are racers 7, 1 and 2. RACER 7 is not among the best three
  // by points, so the test shows that the kept seed follows stored positions. Bibs 101 to 103
  // differ from the positions, so a bib assigned anew would be noticed.
  racers[0].start = 2, racers[0].bib = 102;
  racers[1].start = 3, racers[1].bib = 103;
  racers[6].start = 1, racers[6].bib = 101;
  WriteRacers(racers);
  dialogs.Answer("Number of TOP RACERS Presently set to", "0");
  AnswerPlainDraw(3);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("Number of TOP RACERS Presently set to < 3 >\r\n\r\nDo you wish"));
  const std::vector<Stored> after = ReadRacers();
  EXPECT_EQ(after[0].Start(), 2);
  EXPECT_EQ(after[0].Bib(), 102);
  EXPECT_EQ(after[6].Start(), 1);
  EXPECT_EQ(after[6].Bib(), 101);
  // Index 6 is absent because RACER 7 is in the kept seed. The others fill positions from 4
  // without a gap: for k = 4, index 7 (RACER 8) gets position 8.
  const std::vector<int> others = {2, 3, 4, 5, 7, 8, 9};  // racers by seed order, 0-based
  for (size_t k = 0; k < others.size(); ++k) {
    EXPECT_EQ(after[static_cast<size_t>(others[k])].Start(), static_cast<int>(k) + 4);
    EXPECT_EQ(after[static_cast<size_t>(others[k])].Bib(), static_cast<int>(k) + 4);
  }
}

// A repeat draw keeping the top seed after seed points changed: the racer who stood first
// after the top seed is placed anew by his points, not kept where he was.
TEST_F(StartPositions, KeptTopSeedRedrawPlacesTheRacerAtTheCutByHisNewPoints) {
  // RACER 4 has the worst points, 100, but still holds position 4 from before. He must drop to 8
  // while racers 5 to 8 each move up one.
  std::vector<Racer> racers = Field({10, 20, 30, 100, 50, 60, 70, 80});
  for (int i = 0; i < 8; ++i) racers[static_cast<size_t>(i)].start = i + 1;
  for (int i = 0; i < 3; ++i) racers[static_cast<size_t>(i)].bib = i + 1;
  WriteRacers(racers);
  dialogs.Answer("WARNING - ASSIGNMENTS COMPLETE", "1");
  dialogs.Answer("Number of TOP RACERS Presently set to", "0");
  AnswerPlainDraw(3);
  EXPECT_EQ(RunDraw(), 0);
  EXPECT_TRUE(dialogs.WasAsked("Number of TOP RACERS Presently set to < 3 >"));
  const std::vector<std::string> at = ByPosition();
  const std::vector<std::string> expected = {"RACER 1", "RACER 2", "RACER 3", "RACER 5",
                                             "RACER 6", "RACER 7", "RACER 8", "RACER 4"};
  for (size_t p = 1; p <= expected.size(); ++p) EXPECT_EQ(at.at(p), expected[p - 1]) << p;
}

TEST_F(StartPositions, KeptTopSeedInASeriesRaceGoesOnInDescendingPoints) {
  SetRace("SRS", " S");
  // Higher points come first in this race. Racers 3 and 4 tie on 80 across the cut, yet the kept
  // RACER 3 stays at 3 and RACER 4 follows at 4.
  std::vector<Racer> racers = Field({100, 90, 80, 80, 70, 60});
  for (int i = 0; i < 3; ++i) {
    racers[static_cast<size_t>(i)].start = i + 1;
    racers[static_cast<size_t>(i)].bib = i + 1;
  }
  WriteRacers(racers);
  dialogs.Answer("Top Racers Encountered with matching seed Points", "0");
  dialogs.Answer("Number of TOP RACERS Presently set to", "0");
  AnswerPlainDraw(3);
  EXPECT_EQ(RunDraw(), 0);
  const std::vector<std::string> at = ByPosition();
  EXPECT_EQ(at[3], "RACER 3");
  EXPECT_EQ(at[4], "RACER 4");
  EXPECT_EQ(at[5], "RACER 5");
  EXPECT_EQ(at[6], "RACER 6");
}

TEST_F(StartPositions, TopSeedByPointsOrInverted) {
  for (const char* invert : {"2", "1"}) {
    WriteRacers(Field({10, 20, 30, 40, 50, 60, 70, 80}));
    testsupport::ScriptedDialogs script;
    // Declining the random draw leads on to the question about placing by points, and accepting
    // that leads to the inversion.
    script.Answer("Number of Racers in Top Seed Equals", "0");
    script.Answer("ASSIGN THESE TOP SEEDED RACERS BY THEIR POINTS", "1");
    script.Answer("INVERT THESE TOP SEEDED RACERS BY THEIR POINTS", invert);
    script.Answer("This Procedure will Perform", "1");
    script.Answer("Assigning Start Positions may be", "4");
    script.Answer("You have Selected the Following Method", "2");
    script.Answer("ASSIGN START POS 1 = BIB #", "1");
    script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
    EXPECT_EQ(RunDraw(), 0);
    const std::vector<Stored> after = ReadRacers();
    const bool inverted = std::string(invert) == "1";
    // Inverted, the index i gets 4 - i: RACER 1 starts fourth and RACER 4 first. Positions from 5
    // on are the same either way.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(after[static_cast<size_t>(i)].Start(), inverted ? 4 - i : i + 1) << invert;
      EXPECT_EQ(after[static_cast<size_t>(i)].Bib(), after[static_cast<size_t>(i)].Start());
    }
    for (int i = 4; i < 8; ++i) EXPECT_EQ(after[static_cast<size_t>(i)].Start(), i + 1);
  }
}

// Four racers with points fill the top seed exactly, so the tie of six on 999 begins right after
// the cut. Placing the top by points keeps positions 1 to 4 fixed and leaves the answer about
// matching points as the only difference between the tests.
class NoPointsTail : public StartPositions {
 protected:
  void Draw(const char* answer) {
    WriteRacers(Field({10, 20, 30, 40, 999, 999, 999, 999, 999, 999}));
    dialogs.Answer("Number of Racers in Top Seed Equals", "0");
    dialogs.Answer("ASSIGN THESE TOP SEEDED RACERS BY THEIR POINTS", "1");
    dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", answer);
    dialogs.Answer("PRINT RACERS WITH MATCHING SEED POINTS", "1");
    dialogs.Answer("PRINT COMPUTER DRAW RESULTS", "1");
    AnswerPlainDraw(4);
    EXPECT_EQ(RunDraw(), 0);
  }
};

TEST_F(NoPointsTail, YesDrawsTheWholeRunHeadIncluded) {
  // Collects who lands on position 5. More than one name over ten seeds proves that the first
  // racer of the run is drawn with the others and not fixed in place.
  std::set<std::string> heads;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    platform::SeedRandom(seed);
    shown.clear();
    Draw("1");
    EXPECT_EQ(AtPositions(5, 10), Named(5, 10));
    heads.insert(ByPosition()[5]);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Section(shown[0], "DRAW RACERS WITH MATCHING SEED POINTS").size(), 6u);
  }
  EXPECT_GT(heads.size(), 1u);
  EXPECT_FALSE(Exists(dir.file("SL1$MATCH$.DAT")));
}

TEST_F(NoPointsTail, NoLeavesAllButTheFirstWithoutPositionAndListsThem) {
  Draw("2");
  const std::vector<Stored> after = ReadRacers();
  EXPECT_EQ(after[4].Start(), 5);
  EXPECT_EQ(after[4].Bib(), 5);
  for (int i = 5; i < 10; ++i) {
    // The raw text is compared, because Start() would give 0 for a written zero as well as for a
    // blank field.
    EXPECT_EQ(after[static_cast<size_t>(i)].start, "   ");
    EXPECT_EQ(after[static_cast<size_t>(i)].bib, "   ");
  }
  ASSERT_EQ(shown.size(), 1u);
  const std::vector<std::string> lines = common::SplitLines(shown[0]);
  // All six tied racers are listed, but just the one already placed, RACER 5, carries the
  // completion mark.
  int entries = 0, complete = 0;
  for (const std::string& line : lines) {
    if (line.find("        _____  RACER") != 0) continue;
    ++entries;
    complete += line.find("AUTOMATIC ASSIGNMENT COMPLETE") != std::string::npos;
  }
  EXPECT_EQ(entries, 6);
  EXPECT_EQ(complete, 1);
  EXPECT_NE(shown[0].find("\r\n        _____  RACER 5               0999.00      5    5 "
                          "AUTOMATIC ASSIGNMENT COMPLETE \r\n"),
            std::string::npos);
  EXPECT_FALSE(Exists(dir.file("SL1$MATCH$.DAT")));
}

// Slots of the racers tied at the cut are listed up to the last one that won a top place
// when the tie is on no points (0 in a series race, 999 elsewhere), all of them otherwise.
TEST_F(StartPositions, SlotsOfATieOnNoPointsStopAtTheTopSeed) {
  struct Case {
    const char* level;
    // RACER 1 has the better value in the order of his level: 50 before 0 when descending, 10
    // before 999 or 60 when ascending. He is sure of position 1, and the other seven tie over 2 to
    // 8 for the two top places left.
    double first, tied;
    size_t lines;
  };
  const Case cases[] = {{"SRS", 50, 0, 2}, {"FIS", 10, 999, 2}, {"FIS", 10, 60, 7}};
  for (const Case& c : cases) {
    SetRace(c.level, " S");
    std::vector<double> points(8, c.tied);
    points[0] = c.first;
    WriteRacers(Field(points));
    testsupport::ScriptedDialogs script;
    script.Answer("Top Racers Encountered with matching seed Points", "0");
    script.Answer("Number of Racers in Top Seed Equals", "1");
    script.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
    script.Answer("PRINT COMPUTER DRAW RESULTS", "1");
    script.Answer("This Procedure will Perform", "1");
    script.Answer("Assigning Start Positions may be", "3");
    script.Answer("You have Selected the Following Method", "2");
    script.Answer("ASSIGN START POS 1 = BIB #", "1");
    script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
    shown.clear();
    EXPECT_EQ(RunDraw(), 0) << c.level;
    EXPECT_TRUE(script.WasAsked("< 2 - 8 >")) << c.level;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Section(shown[0], "POINTS FOR TOP 3").size(), c.lines) << c.level << c.tied;
    // The shorter listing concerns the report alone; all eight racers still receive a position.
    EXPECT_EQ(AtPositions(1, 8), Named(1, 8));
  }
}

// Over many seeds and fields: every racer holds one start position and the bib of it, the
// top seed holds the best racers by the rules' count, and beyond the top seed the start
// order is the seed order with tied racers sharing exactly the block their run spans.
TEST_F(StartPositions, EveryDrawPlacesTheFieldInSeedOrderBeyondTheTop) {
  const int sizes[] = {1, 2, 3, 4, 5, 7, 12, 16, 31, 60, 150, 999};
  // The fixed seed makes each run test the same cases. Every call takes the next number, so
  // adding, removing or moving a choose() call changes all cases after it.
  std::mt19937 choose(4242);
  int drawn = 0;
  for (int round = 0; round < 3; ++round) {
    for (const int size : sizes) {
      const uint32_t seed = choose();
      platform::SeedRandom(seed);
      const int kind = static_cast<int>(choose() % 3);
      const char* levels[] = {"FIS", "SRS", "NAT"};
      SetRace(levels[kind], kind == 2 ? "SX" : " S");
      const bool descending = kind != 0;
      // Points from few values, so that ties fall at and after the cut; some none.
      const int spread = 1 + size / 4;
      // For size 12 the spread is 4: v from 0 to 3 gives 1, 6, 11 or 16, and v = 4 gives 999 or a
      // blank. The added 1 keeps real points apart from the 0 a blank counts as.
      std::vector<double> points;
      for (int i = 0; i < size; ++i) {
        const int v = static_cast<int>(choose() % static_cast<uint32_t>(spread + 1));
        points.push_back(v == spread ? (choose() % 2 ? 999 : -1) : 5.0 * v + 1);
      }
      WriteRacers(Field(points));
      const int n = 1 + static_cast<int>(choose() % static_cast<uint32_t>(size));
      const bool widen = choose() % 2 == 0;

      testsupport::ScriptedDialogs script;
      script.Answer("Top Racers Encountered with matching seed Points", widen ? "1" : "0");
      script.Answer("Number of Racers in Top Seed Equals", "1");
      script.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
      script.Answer("REVERSE THE ORDER", "2");
      script.Answer("This Procedure will Perform", "1");
      script.Answer("Assigning Start Positions may be", std::to_string(n));
      script.Answer("WARNING - SOFTWARE HAS CHANGED", "1");
      script.Answer("You have Selected the Following Method", "2");
      script.Answer("ASSIGN START POS 1 = BIB #", "1");
      script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
      const int result = RunDraw();
      const std::string what = "size " + std::to_string(size) + " n " + std::to_string(n) +
                               " seed " + std::to_string(seed) + " " + levels[kind];

      // The seed values in the draw's order (a blank counting as 0).
      std::vector<double> sorted = {0};
      for (const double p : points) sorted.push_back(p < 0 ? 0 : p);
      std::sort(sorted.begin() + 1, sorted.end());
      if (descending) std::reverse(sorted.begin() + 1, sorted.end());
      // The cut by the rules: N + 1 (1 when all go by points), widened over ties at the cut.
      int cut = n == size ? size + 1 : n == 1 ? 1 : n + 1;
      // Each pass compares the last racer inside with those after him. With a tie at 14 to 17 and
      // N = 15, cut 16 becomes 18; the next pass finds no equal value and stops. A cut of 1 has no
      // top seed to widen.
      while (widen && cut > 1 && cut <= size) {
        cut = std::min(cut, size);
        int end = 0;
        for (int i = cut;
             i <= size && sorted[static_cast<size_t>(i)] == sorted[static_cast<size_t>(cut - 1)];
             ++i)
          end = i;
        if (end == 0) break;
        cut = end + 1;
      }
      EXPECT_EQ(result, cut > size ? 1 : 0) << what;

      // The -1 marks a free position, which no racer's value can be mistaken for since blanks read
      // as 0. The range checks must precede the indexing below.
      std::vector<double> valueAt(static_cast<size_t>(size) + 1, -1);
      for (const Stored& s : ReadRacers()) {
        ASSERT_GE(s.Start(), 1) << what << " " << s.name;
        ASSERT_LE(s.Start(), size) << what;
        ASSERT_EQ(valueAt[static_cast<size_t>(s.Start())], -1) << what << " position twice";
        valueAt[static_cast<size_t>(s.Start())] = s.Points();
        EXPECT_EQ(s.Bib(), s.Start()) << what;
      }
      const int top = std::min(cut, size + 1) - 1;
      std::vector<double> topValues(valueAt.begin() + 1, valueAt.begin() + 1 + top);
      std::vector<double> expectedTop(sorted.begin() + 1, sorted.begin() + 1 + top);
      // The order inside the top seed is random, so both sides are sorted and compared as values.
      // With a cut of 1 both are empty.
      std::sort(topValues.begin(), topValues.end());
      std::sort(expectedTop.begin(), expectedTop.end());
      EXPECT_EQ(topValues, expectedTop) << what;
      // Beyond the top seed each position must hold the expected value, not a particular racer,
      // which lets tied racers change places among themselves.
      for (int p = top + 1; p <= size; ++p)
        ASSERT_EQ(valueAt[static_cast<size_t>(p)], sorted[static_cast<size_t>(p)])
            << what << " p " << p;
      ++drawn;
    }
  }
  // Three rounds of twelve sizes make 36 draws.
  EXPECT_EQ(drawn, 36);
}

TEST_F(StartPositions, OneSeedTwiceGivesIdenticalFiles) {
  std::vector<std::string> results;
  for (int run = 0; run < 2; ++run) {
    WriteRacers(Field(TiedAt14To17()));
    // Seeding comes right before the draw in both runs, so each starts from the same random state.
    platform::SeedRandom(777);
    testsupport::ScriptedDialogs script;
    script.Answer("Top Racers Encountered with matching seed Points", "0");
    script.Answer("Number of Racers in Top Seed Equals", "1");
    script.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
    script.Answer("PRINT COMPUTER DRAW RESULTS", "1");
    script.Answer("This Procedure will Perform", "1");
    script.Answer("Assigning Start Positions may be", "15");
    script.Answer("You have Selected the Following Method", "2");
    script.Answer("ASSIGN START POS 1 = BIB #", "1");
    script.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
    shown.clear();
    RunDraw();
    ASSERT_EQ(shown.size(), 1u);
    // Racer file, report and SNS file are joined into one text, so a difference in any of them
    // fails the comparison.
    results.push_back(testsupport::ReadFileBytes(RacerPath()) + shown[0] +
                      testsupport::ReadFileBytes(Path("SNS")));
  }
  EXPECT_EQ(results[0], results[1]);
}

}  // namespace
