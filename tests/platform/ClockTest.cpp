// "Now": the system's local time, or the one a test fixed, whichever was asked last.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

bool Same(const platform::LocalDateTime& a, const std::tm& b) {
  return a.year == b.tm_year + 1900 && a.month == b.tm_mon + 1 && a.day == b.tm_mday &&
         a.hour == b.tm_hour && a.minute == b.tm_min && a.second == b.tm_sec;
}

// Now() against the C library's local time of the same second (tried again when the
// second turns between the two readings).
bool MatchesSystemLocalTime() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const platform::LocalDateTime now = platform::Now();
    if (std::time(nullptr) != before) continue;
    std::tm local{};
    localtime_r(&before, &local);
    return Same(now, local);
  }
  return false;
}

TEST(Clock, NowIsTheSystemsLocalTime) {
  platform::ResetClock();
  EXPECT_TRUE(MatchesSystemLocalTime());
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(MatchesSystemLocalTime()) << i;
}

TEST(Clock, AFixedTimeHoldsAtOnceAndTheSystemClockReturnsOnReset) {
  platform::ResetClock();
  platform::Now();  // a second already asked for must not hide the fixed time
  platform::SetClockOverride({2031, 2, 28, 23, 59, 58});
  const platform::LocalDateTime fixed = platform::Now();
  EXPECT_EQ(fixed.year, 2031);
  EXPECT_EQ(fixed.month, 2);
  EXPECT_EQ(fixed.day, 28);
  EXPECT_EQ(fixed.hour, 23);
  EXPECT_EQ(fixed.second, 58);
  platform::SetClockOverride({1999, 12, 31, 0, 0, 0});
  EXPECT_EQ(platform::Now().year, 1999);
  platform::ResetClock();
  EXPECT_TRUE(MatchesSystemLocalTime());
}

}  // namespace
