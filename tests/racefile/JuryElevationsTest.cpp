// The course elevations of the jury screen: what each setter reads from the typed text,
// and the resets that the tests' state reset relies on.
#include "racefile/JuryElevations.h"

#include <gtest/gtest.h>

#include "racefile/RaceFileReset.h"
#include "reports/ReportTextState.h"
#include "support/ResetState.h"

namespace {

class JuryElevationsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(JuryElevationsTest, StartTakesTheLeadingNumberFinishTheWholeText) {
  entry::SetStartElevation1(" 2045 m");
  entry::SetStartElevation2("  ");
  reports::SetFinishElevation1(" 1250 ");
  reports::SetFinishElevation2("");
  EXPECT_EQ(entry::StartElevation1, 2045);
  EXPECT_EQ(entry::StartElevation2, 0);
  EXPECT_DOUBLE_EQ(reports::FinishElevation1, 1250);
  EXPECT_DOUBLE_EQ(reports::FinishElevation2, 0);
}

TEST_F(JuryElevationsTest, TheModulesResetsClearTheirElevations) {
  entry::SetStartElevation1("1500");
  entry::SetStartElevation2("1600");
  reports::SetFinishElevation1("1000");
  reports::SetFinishElevation2("1100");
  racefile::ResetProgramState();
  EXPECT_EQ(entry::StartElevation1, 0);
  EXPECT_EQ(entry::StartElevation2, 0);
  EXPECT_DOUBLE_EQ(reports::FinishElevation1, 1000);
  reports::ResetReportTextState();
  EXPECT_DOUBLE_EQ(reports::FinishElevation1, 0);
  EXPECT_DOUBLE_EQ(reports::FinishElevation2, 0);
}

TEST_F(JuryElevationsTest, StartElevationsFromTypedText) {
  entry::SetStartElevation1(" 1500 m");
  entry::SetStartElevation2("");
  EXPECT_EQ(entry::StartElevation1, 1500);
  EXPECT_EQ(entry::StartElevation2, 0);
}

TEST_F(JuryElevationsTest, FinishElevations) {
  reports::SetFinishElevation1(" 1250 ");
  reports::SetFinishElevation2("   ");
  EXPECT_DOUBLE_EQ(reports::FinishElevation1, 1250);
  EXPECT_DOUBLE_EQ(reports::FinishElevation2, 0);
}

}  // namespace
