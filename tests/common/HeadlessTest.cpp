// Pauses in a headless run.
#include "common/Headless.h"

#include <gtest/gtest.h>

namespace {

TEST(Headless, PauseReturnsAtOnceWhenHeadless) {
  ASSERT_TRUE(common::Headless);
  // Headless it returns at once; a real wait of some eleven days would outlast the test's
  // timeout, so no clock is read here.
  common::Pause(1.0e6f);
}

TEST(Headless, PauseRunsTheWorkItCarriesEvenWhenHeadless) {
  int runs = 0;
  common::Pause(1.0e6f, [&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
