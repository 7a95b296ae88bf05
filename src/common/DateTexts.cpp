/*
 * Builds a date line in the current language from day, month and year texts, and checks a typed
 * date against a format. The check finds each part by its place in the format, shows one message
 * for the first fault found and returns true when the date is bad.
 */
#include "common/DateTexts.h"

#include <cstdio>

#include "common/Dates.h"
#include "common/ErrorMessageBox.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"

namespace common {

std::string DateTextDMY(std::string& month, std::string& day, std::string& year) {
  // One empty part is enough to replace all three with today's, and the caller's own strings
  // change too.
  if (month.empty() || day.empty() || year.empty()) {
    const platform::LocalDateTime now = platform::Now();
    char today[32];
    std::snprintf(today, sizeof today, "%02d-%02d-%04d", now.day, now.month, now.year);
    const std::string t = today;
    if (t.size() != 10) return "";
    day = t.substr(0, 2);
    month = t.substr(3, 2);
    year = t.substr(6, 4);
  }
  const int m = static_cast<int>(LeadingNumber(month));
  // Month "03" takes text 4603.
  const std::string name = GetResString(4600 + m);
  if (LangIndex == 1) return day + " " + name + " " + year;
  return name + " " + day + " " + year;
}

namespace {

// A date shorter than its format gives a cut or empty piece here, where substr alone would throw
// past the end.
std::string Piece(const std::string& text, size_t position, size_t length) {
  return position < text.size() ? text.substr(position, length) : "";
}

}  // namespace

bool CheckDateText(const std::string& date, const std::string& format) {
  const std::string d = UCase(date);
  const std::string f = UCase(format);
  const size_t dd = f.find("DD"), mm = f.find("MM"), yyyy = f.find("YYYY");
  const int missing = dd == std::string::npos     ? 1395
                      : mm == std::string::npos   ? 1396
                      : yyyy == std::string::npos ? 1397
                                                  : 0;
  if (missing != 0) {
    ShowErrorMessage(missing);
    return true;
  }
  const std::string year = Piece(d, yyyy, 4), month = Piece(d, mm, 2), day = Piece(d, dd, 2);
  std::string error;
  if (CountOccurrences(d, "-") != 2 || !IsNumericText(year, false, false) ||
      !IsNumericText(month, false, false) || !IsNumericText(day, false, false)) {
    error = GetResString(1139) + " '" + f + "'";
  } else {
    const long y = static_cast<long>(LeadingNumber(year));
    const long m = static_cast<long>(LeadingNumber(month));
    const long dayValue = static_cast<long>(LeadingNumber(day));
    // The month is checked before DaysInMonth is asked about it. With DD-MM-YYYY, 30-02-2024
    // passes year and month, then fails as 30 is more than 29.
    if (y < 100) error = GetResString(1142);
    else if (m < 1 || m > 12) error = GetResString(1141);
    else if (dayValue < 1 || dayValue > DaysInMonth(static_cast<int>(y), static_cast<int>(m)))
      error = GetResString(1140);
  }
  if (error.empty()) return false;
  ShowMsgNo(0, GetResString(1138) + " - " + error);
  return true;
}

}  // namespace common
