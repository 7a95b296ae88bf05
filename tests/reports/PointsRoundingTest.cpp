// Rounding points figures up as the ski cross calculation counts them.
#include "reports/PointsRounding.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"

namespace {

class PointsRoundingTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(PointsRoundingTest, RoundPointsUpCountsAWholeNumberOneHigherAndLiftsAFractionOnce) {
  struct Case {
    double value;
    int result;
  };
  // A whole number goes one up, 2.0 to 3, and a fraction only to the next whole number, 2.4 to 3.
  // 679.9999999 gives 681 because a value this close to 680 counts as 680, so small errors of a
  // floating-point division do not lower the result.
  const Case cases[] = {{2.4, 3},     {2.995, 3},          {2.9951, 3},       {2.0, 3},
                        {680.0, 681}, {3400.0 / 5, 681},   {680.002, 681},    {0.0, 1},
                        {0.2, 1},     {12.34 * 5 / 5, 13}, {679.9999999, 681}};
  for (const Case& c : cases) EXPECT_EQ(reports::RoundPointsUp(c.value), c.result) << c.value;
}

}  // namespace
