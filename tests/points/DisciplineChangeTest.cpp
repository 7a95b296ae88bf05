// Seed points that follow a change of the race discipline, typed seed points, the best-of
// time and the run-1 start position check.
#include "points/DisciplineChange.h"

#include <gtest/gtest.h>

#include "entry/EntryModes.h"
#include "points/ParaFixture.h"
#include "racefile/FieldTables.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "reports/ReportTextHelpers.h"

namespace {

using racefile::cFLD;

class DisciplineChangeTest : public paratest::ParaTest {};

// --- UpdateBestRunTime -----------------------------------------------------------------

TEST_F(DisciplineChangeTest, TheBestOfTimeIsTheBetterOfTheTwoRuns) {
  struct Case {
    int field;
    std::string newTime, run1, run2, best;
  };
  const Case cases[] = {
      {16, "065.20", "064.90", "065.20", "064.90"},  // the partner is better
      {16, "063.10", "064.90", "063.10", "063.10"},  // the new time is better
      {16, "064.90", "064.90", "064.90", "064.90"},  // equal: the partner
      {16, "0", "", "0", "999.99"},                  // a zero time, no partner
      {15, "64.9", "64.9", "", "064.90"},            // no run 2 yet
      {15, "", "", "065.00", "065.00"},              // no new time: the partner
      {15, "000.00", "000.00", "070.00", "070.00"},  // zero counts as 999.99
  };
  for (const Case& c : cases) {
    cFLD[15][1] = c.run1;
    cFLD[16][1] = c.run2;
    points::UpdateBestRunTime(c.newTime, c.field);
    EXPECT_EQ(cFLD[22][1], c.best) << c.field << " " << c.newTime;
  }
}

TEST_F(DisciplineChangeTest, AnotherFieldBlanksTheBestOfTime) {
  cFLD[15][1] = "064.90";
  cFLD[22][1] = "064.90";
  points::UpdateBestRunTime("064.90", 10);
  EXPECT_EQ(cFLD[22][1], "");
}

TEST_F(DisciplineChangeTest, AnEnteredTimeIsFactoredInAParaEventBeforeItCounts) {
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  points::RaceParaFactors().SetParaActive();
  cFLD[35][1] = "LW2";
  cFLD[37][1] = "1.0";
  cFLD[17][1] = "0045.20";  // as typed; the passed text is not used
  cFLD[15][1] = "038.42";
  cFLD[16][1] = "040.00";
  points::UpdateBestRunTime("ignored", 17);
  EXPECT_EQ(cFLD[22][1], "038.42");
  EXPECT_EQ(cFLD[37][1], "00.8500000");
  // Outside a para event the entered time counts as it is.
  points::RaceParaFactors().SetParaDeactive();
  points::UpdateBestRunTime("ignored", 17);
  EXPECT_EQ(cFLD[22][1], "040.00");
}

}  // namespace
