// The course elevations of the jury screen: what each setter reads from the typed text,
// and the resets that the tests' state reset relies on.
#include "racefile/JuryElevations.h"

#include <gtest/gtest.h>

#include "racefile/RaceFileReset.h"
#include "reports/ReportTextState.h"
#include "support/ResetState.h"

namespace {

// The elevations are globals, so they are reset before each test and again after it, to leave
// nothing for tests elsewhere.
class JuryElevationsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(JuryElevationsTest, StartTakesTheLeadingNumberFinishTheWholeText) {
  // The text behind the number is dropped, so " 2045 m" gives 2045. Blank or empty text counts as
  // 0 for start and finish alike.
  racefile::SetStartElevation1(" 2045 m");
  racefile::SetStartElevation2("  ");
  racefile::SetFinishElevation1(" 1250 ");
  racefile::SetFinishElevation2("");
  EXPECT_EQ(racefile::StartElevation1, 2045);
  EXPECT_EQ(racefile::StartElevation2, 0);
  EXPECT_DOUBLE_EQ(racefile::FinishElevation1, 1250);
  EXPECT_DOUBLE_EQ(racefile::FinishElevation2, 0);
}

TEST_F(JuryElevationsTest, TheModulesResetsClearTheirElevations) {
  racefile::SetStartElevation1("1500");
  racefile::SetStartElevation2("1600");
  racefile::SetFinishElevation1("1000");
  racefile::SetFinishElevation2("1100");
  // The elevations are cleared by two different resets. This one takes the start values and must
  // leave the finish at 1000, which is why that check stands before the second reset. Code that
  // wants a clean state has to call both.
  racefile::ResetProgramState();
  EXPECT_EQ(racefile::StartElevation1, 0);
  EXPECT_EQ(racefile::StartElevation2, 0);
  EXPECT_DOUBLE_EQ(racefile::FinishElevation1, 1000);
  reports::ResetReportTextState();
  EXPECT_DOUBLE_EQ(racefile::FinishElevation1, 0);
  EXPECT_DOUBLE_EQ(racefile::FinishElevation2, 0);
}

TEST_F(JuryElevationsTest, StartElevationsFromTypedText) {
  racefile::SetStartElevation1(" 1500 m");
  racefile::SetStartElevation2("");
  EXPECT_EQ(racefile::StartElevation1, 1500);
  EXPECT_EQ(racefile::StartElevation2, 0);
}

// Blanks around the number do not matter, and text of blanks gives 0 just as empty text does.
TEST_F(JuryElevationsTest, FinishElevations) {
  racefile::SetFinishElevation1(" 1250 ");
  racefile::SetFinishElevation2("   ");
  EXPECT_DOUBLE_EQ(racefile::FinishElevation1, 1250);
  EXPECT_DOUBLE_EQ(racefile::FinishElevation2, 0);
}

}  // namespace
