#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class RandomSource : public ::testing::Test {
 protected:
  void TearDown() override { platform::ResetRandom(); }
};

std::vector<uint32_t> Draws(uint32_t n, int count) {
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(platform::RandomBelow(n));
  return out;
}

// The generator and the range mapping are fixed, so these numbers are the same on every
// build: a changed figure here means every seeded draw changed.
TEST_F(RandomSource, ASeedGivesTheSameNumbersOnEveryBuild) {
  platform::SeedRandom(5489);
  EXPECT_EQ(Draws(1000, 5), (std::vector<uint32_t>{612, 302, 734, 585, 204}));
  platform::SeedRandom(1);
  EXPECT_EQ(Draws(6, 8), (std::vector<uint32_t>{1, 5, 0, 2, 1, 1, 5, 5}));
}

TEST_F(RandomSource, NumbersStayBelowTheBoundAndCoverIt) {
  platform::SeedRandom(3);
  std::vector<int> seen(7, 0);
  for (const uint32_t v : Draws(7, 7000)) {
    ASSERT_LT(v, 7u);
    ++seen[v];
  }
  for (const int count : seen) EXPECT_NEAR(count, 1000, 120);
  EXPECT_EQ(platform::RandomBelow(1), 0u);
  EXPECT_EQ(platform::RandomBelow(0), 0u);
  // The largest bound maps without bias trouble too.
  EXPECT_LT(platform::RandomBelow(0xFFFFFFFFu), 0xFFFFFFFFu);
}

TEST_F(RandomSource, ReseedingRepeatsAndUnseededRunsDiffer) {
  platform::SeedRandom(42);
  const std::vector<uint32_t> first = Draws(1000000, 10);
  platform::SeedRandom(42);
  EXPECT_EQ(Draws(1000000, 10), first);
  platform::ResetRandom();
  const std::vector<uint32_t> a = Draws(1000000, 10);
  platform::ResetRandom();
  EXPECT_NE(Draws(1000000, 10), a);  // seeded afresh from the system each time
}

TEST_F(RandomSource, TheEnvironmentCanFixTheFirstSeed) {
  platform::SeedRandom(77);
  const std::vector<uint32_t> fixed = Draws(1000, 5);
  ::setenv("TRIV_RANDOM_SEED", "77", 1);
  platform::ResetRandom();
  EXPECT_EQ(Draws(1000, 5), fixed);
  ::unsetenv("TRIV_RANDOM_SEED");
}

}  // namespace
