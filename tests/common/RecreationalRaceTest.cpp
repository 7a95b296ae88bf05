// Whether a race is recreational, told by its codex.
#include "common/RecreationalRace.h"

#include <gtest/gtest.h>

namespace {

TEST(RecreationalRace, RecreationalRace) {
  EXPECT_TRUE(common::IsRecreationalRace("rec2024"));
  EXPECT_TRUE(common::IsRecreationalRace(" QVX1"));
  EXPECT_FALSE(common::IsRecreationalRace("RE"));
  EXPECT_FALSE(common::IsRecreationalRace("FIS1234"));
}

}  // namespace
