// Racer totals: the sum of both runs or the run-1 time, refusals for missing times and an
// empty racer file, and the one special-category notice.
#include "results/RacerTotals.h"

#include "LoadFixture.h"

namespace {

using loadtest::Racer;

// Each test writes a racer file, has Totals() run SetRacerTotals on it, and reads back field 10,
// the stored total, together with the notices counted and the results:: flags. Totals() starts
// with an empty path and expects it filled with RacerPath() even where the run is refused. Race
// settings and modes are set before the call, since the run reads them from shared state.
class RacerTotalsTest : public loadtest::LoadTest {
 protected:
  bool Totals(bool oneRun) {
    std::string path;
    const bool done = results::SetRacerTotals(path, oneRun);
    EXPECT_EQ(path, RacerPath());
    return done;
  }
};

TEST_F(RacerTotalsTest, TwoRunsAddBothTimes) {
  WriteRacers({{1, "A", 45.10f, 46.25f},
               {2, "B", 0, 0, "DNF"},
               {3, "C", 50.0f, 0, "", "DSQ"},
               {4, "D", 520.0f, 520.0f}});
  ASSERT_TRUE(Totals(false));
  EXPECT_EQ(Field(1, 10), "091.35");
  EXPECT_EQ(Field(2, 10), "000.00");
  EXPECT_EQ(Field(3, 10), "000.00");
  EXPECT_FLOAT_EQ(Record(4).Single(10), 1040.0f);  // past 999.99 the total keeps its digits
  EXPECT_EQ(Count("STRNUM"), 0);
  EXPECT_FALSE(results::RptCancel);
}

TEST_F(RacerTotalsTest, OneRunTakesTheRunOneTime) {
  WriteRacers({{1, "A", 45.10f, 46.25f}});
  ASSERT_TRUE(Totals(true));
  EXPECT_EQ(Field(1, 10), "045.10");
}

TEST_F(RacerTotalsTest, BlankTimeRefusesAndWritesNothing) {
  WriteRacers({{1, "A", 45.10f, 46.25f}, {2, "B", 44.0f}});
  EXPECT_FALSE(Totals(false));
  EXPECT_EQ(Count("RACER TIME MISSING, PROCESSING ABORTED"), 1);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
}

TEST_F(RacerTotalsTest, EmptyRacerFileRefuses) {
  WriteRacers({});
  EXPECT_FALSE(Totals(true));
  EXPECT_EQ(Count("RACER FILE IS EMPTY"), 1);
  EXPECT_TRUE(results::RptCancel);
}

TEST_F(RacerTotalsTest, SpecialCategoryNoticeComesOnceNeverInARecreationalRace) {
  Racer a{1, "A", 45.0f};
  a.category = "U8";
  Racer b{2, "B", 46.0f};
  b.category = "U10";
  WriteRacers({a, b});
  ASSERT_TRUE(Totals(true));
  EXPECT_EQ(Count("REMOVED from Report"), 1);
  EXPECT_TRUE(results::RecRacersRemoved);

  // Cleared by hand, so that a true value after the second run could only come from that run.
  results::RecRacersRemoved = false;
  SetRace("NAT", " G", "M", "REC01");
  ASSERT_TRUE(Totals(true));
  // The count still holds the first run's notice, so 1 here means the second run added none.
  EXPECT_EQ(Count("REMOVED from Report"), 1);
  EXPECT_FALSE(results::RecRacersRemoved);
}

TEST_F(RacerTotalsTest, UnofficialModeWritesNoTotal) {
  Racer a{1, "A", 45.0f};
  a.category = "U8";
  // A stored total unlike the run-1 time shows a write: a rewritten field would read 045.00.
  a.total = 12.0f;
  WriteRacers({a});
  results::UnofficialMode = true;
  ASSERT_TRUE(Totals(true));
  EXPECT_EQ(Field(1, 10), "012.00");
  EXPECT_EQ(Count("REMOVED from Report"), 0);
}

}  // namespace
