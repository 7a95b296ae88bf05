#include "platform/Clock.h"

#include <QDateTime>
#include <optional>

namespace platform {

namespace {
std::optional<LocalDateTime>& Fixed() {
  static std::optional<LocalDateTime> value;
  return value;
}
}  // namespace

LocalDateTime Now() {
  if (Fixed()) return *Fixed();
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void SetClockOverride(const LocalDateTime& fixed) { Fixed() = fixed; }

void ResetClock() { Fixed().reset(); }

}  // namespace platform
