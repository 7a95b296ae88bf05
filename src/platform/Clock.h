#pragma once
// "Now" for the whole program, read in one place so that tests can fix it.
namespace platform {

struct LocalDateTime {
  int year = 1900, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// Local date and time: the fixed one a test set, else the system clock's.
LocalDateTime Now();
void SetClockOverride(const LocalDateTime& fixed);
void ResetClock();

}  // namespace platform
