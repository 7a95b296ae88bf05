/*
 * Compares the reports shown by the draw with stored fixture files and checks the lines and
 * legends of its work files. A report case writes a field of racers, scripts the answers, runs the
 * whole draw and takes the reports in the order they were shown. Its own answers come before those
 * of the plain draw, because the earlier ones win. The line cases call the formatting functions
 * directly and need no race.
 */
#include "startorder/DrawWorkFiles.h"

#include <cstdlib>

#include "DrawFixture.h"
#include "common/LineFiles.h"

namespace {

using drawtest::DataFile;
using drawtest::DrawTest;

// The report as shown must be the fixture file byte for byte. With TRIV_WRITE_GOLDEN set,
// a report that differs is written over the fixture instead (to renew it after a change).
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = DataFile(name);
  // Written before the comparison, so with the variable set the report is compared with itself;
  // the changed fixture then has to be read through by hand.
  if (std::getenv("TRIV_WRITE_GOLDEN") != nullptr) testsupport::WriteFileBytes(path, actual);
  // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(actual, testsupport::ReadFileBytes(path)) << name;
}

class DrawReports : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    UsePageDefaults();
  }
};

TEST_F(DrawReports, CrossReferenceOfASkippedBib) {
  std::vector<double> points;
  for (int i = 1; i <= 12; ++i) points.push_back(10.0 * i);
  WriteRacers(Field(points));
  dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", "1");
  // With bib 5 skipped, starts 1 to 4 keep their own number and each later start gets one more:
  // start 5 has bib 6 and start 12 has bib 13.
  dialogs.Answer("ENTER BIB NUMBERS TO SKIP", "5", 1);
  dialogs.Answer("PRINT START POSITION - BIB # CROSS REFERENCE TABLE", "1");
  dialogs.Answer("REVERSE THE ORDER", "2");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 0);
  ASSERT_EQ(shown.size(), 1u);
  ExpectGolden("cross-reference-bib-5-skipped.TMP", shown[0]);
  EXPECT_NE(shown[0].find("|   START   5 = Bib   6   |"), std::string::npos);
}

TEST_F(DrawReports, TopRacersListCutAtTwelveOfFifteen) {
  std::vector<double> points;
  // Racers 12 to 17 all have 120 points, so the top seed of 15 ends inside the tie. The racers
  // before them have 10 to 110 points, those after them 180 to 200.
  for (int i = 1; i <= 20; ++i) points.push_back(i >= 12 && i <= 17 ? 120 : 10.0 * i);
  WriteRacers(Field(points));
  dialogs.Answer("Top Racers Encountered with matching seed Points", "0");
  dialogs.Answer("Number of Racers in Top Seed Equals", "0");
  dialogs.Answer("ASSIGN THESE TOP SEEDED RACERS BY THEIR POINTS", "0");
  dialogs.Answer("PRINT TOP RACERS REQUIRING DRAW", "1");
  dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "2");
  dialogs.Answer("PRINT RACERS WITH MATCHING SEED POINTS", "1");
  AnswerPlainDraw(15);
  EXPECT_EQ(RunDraw(), 0);
  ASSERT_EQ(shown.size(), 2u);
  ExpectGolden("top-racers-cut-at-12-of-15.TMP", shown[0]);
  ExpectGolden("matching-points-after-hand-draw.TMP", shown[1]);
  const std::vector<std::string> lines = common::SplitLines(shown[0]);
  // The 11 racers ahead of the tie are named; the 4 empty lines counted next make up the 15.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("    _____  RACER") == 4; }),
            11);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "        _____  _____________________"), 4);
  // The hand draw leaves the top positions before the tie empty; the first tied racer
  // stands at the cut the list ended at, the others wait on the list.
  const std::vector<std::string> at = ByPosition();
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(at[static_cast<size_t>(p)], "") << p;
  EXPECT_EQ(at[12], "RACER 12");
  EXPECT_EQ(at[18], "RACER 18");
  // The draw removes its work files when it is done, so a later draw finds no old lines.
  EXPECT_FALSE(Exists(dir.file("SL1$TOP$.DAT")));
  EXPECT_FALSE(Exists(dir.file("SL1$MATCH$.DAT")));
}

TEST_F(DrawReports, ComputerDrawOfATopSeedWithATieAtTheCut) {
  // Racers 4, 5 and 6 have 40 points, and a top seed of 4 cuts through them.
  WriteRacers(Field({10, 20, 30, 40, 40, 40, 50, 60, 70, 80, 90, 100}));
  dialogs.Answer("Top Racers Encountered with matching seed Points", "0");
  dialogs.Answer("Number of Racers in Top Seed Equals", "1");
  dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
  dialogs.Answer("PRINT COMPUTER DRAW RESULTS", "1");
  AnswerPlainDraw(4);
  EXPECT_EQ(RunDraw(), 0);
  ASSERT_EQ(shown.size(), 1u);
  ExpectGolden("computer-draw-top-seed-tie-at-cut.TMP", shown[0]);
  EXPECT_FALSE(Exists(dir.file("SL1$SPCDRW$.DAT")));
  EXPECT_FALSE(Exists(dir.file("SL1$CMPDRW$.DAT")));
}

TEST_F(DrawReports, ComputerDrawsOfMatchingSeedPointsAllBySeedPoints) {
  // Three ties in one field: places 2 to 4 with 20 points, 6 and 7 with 40, 9 and 10 with 60.
  WriteRacers(Field({10, 20, 20, 20, 30, 40, 40, 50, 60, 60}));
  dialogs.Answer("REVERSE THE ORDER", "2");
  dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
  dialogs.Answer("PRINT COMPUTER DRAW RESULTS", "1");
  AnswerPlainDraw(1);
  EXPECT_EQ(RunDraw(), 0);
  ASSERT_EQ(shown.size(), 1u);
  ExpectGolden("computer-draws-of-matching-points.TMP", shown[0]);
}

TEST(DrawWorkFileLines, RecordsAndLinesKeepTheirWidths) {
  EXPECT_EQ(startorder::SpecialDrawRecord(14, "SMITH Anna", "  40.00", 3, 2),
            "14 SMITH Anna              40.00    3     2");
  // Ties the record's text to the length constant; a changed column width has to change both.
  EXPECT_EQ(startorder::SpecialDrawRecord(14, "SMITH Anna", "  40.00", 3, 2).size(),
            static_cast<size_t>(startorder::kSpecialDrawRecordLength));
  // Names are cut at 21 characters, and an empty last value still takes up its columns, so the
  // line keeps its width.
  EXPECT_EQ(
      startorder::MatchingPointsLine("  40.00", "A VERY LONG RACER NAME THAT IS CUT", "  5", ""),
      "  40.00A VERY LONG RACER NAM   5     ");
  // A tied position above 0 adds the note; 0 leaves it out, as the next check shows.
  EXPECT_EQ(startorder::TopRacersLine("DOE Jo", "  12.5", 15),
            "DOE Jo                  12.50     RACERS TIED FOR POSITION 15");
  EXPECT_EQ(startorder::TopRacersLine("DOE Jo", "0.00", 0), "DOE Jo                0.00     ");
  EXPECT_EQ(startorder::TopRacersMarkerLine(), "ZZZZZZZZZZZZZZZZZZZZZ ");
}

// The top seed 15 and the tie position 16 differ, so a legend that mixed them up would fail: codes
// 1 and 2 show 15, code 6 shows 16. Code 12 stands for a code without a legend.
TEST(DrawWorkFileLines, LegendsOfEveryDrawCode) {
  // clang-format off
  const std::pair<int, std::string> legends[] = {
      {1, "                  DRAW OF TOP RACERS 15"},
      {2, "                DRAW RACERS WITH 40.00 POINTS FOR TOP 15"},
      {3, "                DRAW RACERS WITH MATCHING OF 40.00"},
      {4, "                  DRAW RACERS WITH MATCHING SEED POINTS"},
      {5, "                  DRAW ALL RACERS AT RANDOM"},
      {6, "                RACERS DRAWN FOR TIE AT POSITION  16 - 40.00"},
      {7, "                DRAW TOP RACERS WITH MATCHING SEED POINTS"},
      {8, "                    RE-DRAW OF TOP RACERS WITH INSERTS"},
      {12, "                               UNKNOWN DRAW"},
  };
  // clang-format on
  for (const auto& [code, legend] : legends)
    EXPECT_EQ(startorder::DrawCodeLegend(code, 15, 16, "  40.00"), legend) << code;
}

}  // namespace
