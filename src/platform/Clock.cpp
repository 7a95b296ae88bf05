#include "platform/Clock.h"

#include <QDateTime>
#include <ctime>
#include <optional>

namespace platform {

namespace {
std::optional<LocalDateTime>& Fixed() {
  static std::optional<LocalDateTime> value;
  return value;
}

// The local time of the last second asked for. Turning a time into local time consults the
// time zone (a file read per call); loops that ask for "now" once per racer ask within the
// same second, so the second's answer is kept. A new second is converted afresh, so a
// change of zone or daylight saving time is seen from the next second on.
struct LastSecond {
  bool known = false;
  std::time_t second = 0;
  LocalDateTime local;
};
thread_local LastSecond Last;
}  // namespace

LocalDateTime Now() {
  if (Fixed()) return *Fixed();
  const std::time_t second = std::time(nullptr);
  if (!Last.known || second != Last.second) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(second);
    const QDate d = now.date();
    const QTime t = now.time();
    Last.local = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    Last.second = second;
    Last.known = true;
  }
  return Last.local;
}

void SetClockOverride(const LocalDateTime& fixed) { Fixed() = fixed; }

void ResetClock() { Fixed().reset(); }

}  // namespace platform
