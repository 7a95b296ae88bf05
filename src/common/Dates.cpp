/*
 * Turns typed dates into checked calendar values, hour counts and month codes, keeping no state
 * between calls. The parts of a date pass through WholePart, which picks the error code, and are
 * then held against DaysInMonth, so ParseDate and DateToLocalOrder return real calendar days.
 * DateToLocalOrder also asks GetDateOrder for the regional positions and counts hours through
 * HoursSince1900, which rests on DaysFromCivil. Two-digit years change century at a different
 * point in each reader: 50 in ParseDate, 30 in DateToLocalOrder and 40 in ExpandBirthYear.
 */
#include "common/Dates.h"

#include <cmath>
#include <vector>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Locale.h"

namespace common {

namespace {

const char* const kMonthCodes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Days since 1 January 1970 of a proleptic Gregorian date (month 1..12).
long long DaysFromCivil(long long y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day falls at its end.
  y -= m <= 2;
  // Rounds down for negative years as well, so yoe stays within 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days since 1 March: March has index 0 and January 10, so 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days; 719468 moves the zero from 1 March of year 0 to 1 January 1970.
  return era * 146097 + doe - 719468;
}

[[noreturn]] void FailParse() {
  throw RunError(kErrInvalidCall, "Invalid procedure call or argument");
}
[[noreturn]] void TypeMismatch() { throw RunError(kErrTypeMismatch, "Type mismatch"); }

// A part as a 16-bit whole number: a fraction rounds half to even; no number is 13,
// beyond the 16-bit range 6.
int WholePart(const std::string& part) {
  const std::string t = TrimStr(part);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    // An exponent or a second point is refused here, before LeadingNumber sees the text.
    if (t[i] >= '0' && t[i] <= '9') digits = true;
    else if (t[i] == '.' && !point) point = true;
    else TypeMismatch();
  }
  if (!digits) TypeMismatch();
  // 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the double, before the cast to int.
  const double v = std::nearbyint(LeadingNumber(t));
  if (v > 32767 || v < -32768) throw RunError(kErrOverflow, "Overflow");
  return static_cast<int>(v);
}

// The separator of a date text: "/" when it holds one, else "-" when it holds one.
char DateSeparator(const std::string& text) {
  if (text.find('/') != std::string::npos) return '/';
  if (text.find('-') != std::string::npos) return '-';
  return 0;
}

}  // namespace

// The month indexes the table, so it must already be 1..12; both callers in this file test it
// first.
int DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

DateValue ParseDate(const std::string& dateText, const std::string& layout) {
  const std::vector<std::string> parts = SplitAt(dateText, '-');
  const std::vector<std::string> items = SplitAt(UCase(layout), '-');
  bool hasDay = false, hasMonth = false, hasYear = false;
  int day = 0, month = 0, year = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    // More parts than the layout has items fail here; fewer leave a flag unset and fail after the
    // loop.
    if (i >= items.size()) FailParse();
    const std::string& item = items[i];
    if (item == "M" || item == "MM") {
      month = WholePart(parts[i]);
      hasMonth = true;
    } else if (item == "D" || item == "DD") {
      day = WholePart(parts[i]);
      hasDay = true;
    } else if (item == "YYYY") {
      year = WholePart(parts[i]);
      if (year < 100 || year > 9999) FailParse();
      hasYear = true;
    } else if (item == "YY") {
      const int yy = WholePart(parts[i]);
      if (yy < 0 || yy > 99) FailParse();
      // 49 reads as 2049, 50 as 1950.
      year = yy < 50 ? 2000 + yy : 1900 + yy;
      hasYear = true;
    } else {
      FailParse();
    }
  }
  if (!hasDay || !hasMonth || !hasYear) FailParse();
  // A day or month outside the calendar is refused: rolling it over would read a mistyped
  // date as another real one.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) FailParse();
  DateValue result;
  result.year = year;
  result.month = month;
  result.day = day;
  return result;
}

long HoursSince1900(const DateValue& date) {
  const long long days = DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(1900, 1, 1);
  const long long seconds = days * 86400 + date.hour * 3600LL + date.minute * 60LL + date.second;
  // Rounds down before 1900 too: one second earlier gives -((1 + 3599) / 3600) = -1, where plain
  // division would give 0.
  const long long hours = seconds >= 0 ? seconds / 3600 : -((-seconds + 3599) / 3600);
  return static_cast<long>(hours);
}

std::string MonthCode(const std::string& monthNumber) {
  for (int m = 1; m <= 12; ++m) {
    if (monthNumber == std::to_string(m) || (m < 10 && monthNumber == "0" + std::to_string(m)))
      return kMonthCodes[m - 1];
  }
  return "BAD";
}

std::string MonthNumberCode(const std::string& monthName) {
  const std::string upper = UCase(monthName);
  // The added 200 keeps a month read from a name apart from a plain number: GetDateOrder tells 212
  // from 12 by it.
  for (int m = 1; m <= 12; ++m)
    if (upper == kMonthCodes[m - 1]) return std::to_string(200 + m);
  return "200";
}

std::string GetDateOrder() {
  // On 13 December 1900 the day, month and year cannot be mistaken for one another, even with the
  // year written as 00. 12/13/1900 gives "2;1;3" and 13-Dec-1900 gives "1;2M;3".
  const std::string shortDate = platform::FormatShortDate(1900, 12, 13);
  // With another separator, as in 13.12.1900, the parts are empty, so day and month get no
  // position and DateToLocalOrder keeps day-month-year.
  const char sep = DateSeparator(shortDate);
  std::string dayPos, monthPos, yearPos;
  std::string rest = shortDate;
  for (int i = 1; i <= 3; ++i) {
    std::string part = sep ? NextToken(rest, std::string(1, sep)) : std::string();
    if (part.size() == 3) part = MonthNumberCode(part);
    const double v = LeadingNumber(part);
    const std::string pos = std::to_string(i);
    if (v == 0 || v >= 1900) yearPos = pos;
    else if (v == 12) monthPos = pos;
    else if (v == 212) monthPos = pos + "M";
    else if (v == 13) dayPos = pos;
  }
  return dayPos + ";" + monthPos + ";" + yearPos;
}

long DateToLocalOrder(const std::string& dayMonthYear, std::string& localDate) {
  const std::string order = GetDateOrder();
  // Cleared before the text is checked, so a refused date leaves it empty.
  localDate.clear();
  const char sep = DateSeparator(dayMonthYear);
  if (!sep) TypeMismatch();
  std::string rest = dayMonthYear;
  const std::string sepText(1, sep);
  const std::string dayText = NextToken(rest, sepText);
  const std::string monthText = NextToken(rest, sepText);
  const std::string yearText = NextToken(rest, sepText);

  // The hours come from the day, month and year themselves, whatever the short date.
  int month = 0;
  const std::string monthNumber = MonthNumberCode(TrimStr(monthText));
  try {
    // A name such as "Mar" gives 203 - 200 = 3; 200 means no known name, so the text must be a
    // number.
    month = monthNumber != "200" ? std::stoi(monthNumber) - 200 : WholePart(monthText);
  } catch (const RunError&) {
    TypeMismatch();
  }
  int day = 0, year = 0;
  try {
    day = WholePart(dayText);
    year = WholePart(yearText);
  } catch (const RunError&) {
    // An overflow in WholePart is turned into 13 too, so the caller meets one code for every bad
    // part.
    TypeMismatch();
  }
  // 25 is 2025 and 30 is 1930. The length test leaves "0025" as 25, which the next check refuses.
  if (TrimStr(yearText).size() <= 2 && year >= 0 && year <= 99) year += year < 30 ? 2000 : 1900;
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    TypeMismatch();

  // The text in the regional order (day-month-year where that order is not known).
  std::vector<std::string> positions = SplitAt(order, ';');
  // Makes the three indexes below valid however few entries the split returns.
  positions.resize(3);
  const bool monthAsName = positions[1].find('M') != std::string::npos;
  // The month is known to be 1..12 here, also when the text wrote it as a name.
  const std::string monthOut = monthAsName ? kMonthCodes[month - 1] : monthText;
  // atoi reads 2 from "2M" and 0 from an empty position, and a 0 leads to the day-month-year
  // fallback.
  const int dp = std::atoi(positions[0].c_str());
  const int mp = std::atoi(positions[1].c_str());
  const int yp = std::atoi(positions[2].c_str());
  std::vector<std::string> slots(4);
  // The positions must also differ, or one slot would be written twice and another stay empty.
  if (dp >= 1 && dp <= 3 && mp >= 1 && mp <= 3 && yp >= 1 && yp <= 3 && dp != mp && mp != yp &&
      dp != yp) {
    slots[static_cast<size_t>(dp)] = dayText;
    slots[static_cast<size_t>(mp)] = monthOut;
    slots[static_cast<size_t>(yp)] = yearText;
  } else {
    slots = {"", dayText, monthText, yearText};
  }
  // With the order "2;1;3", 5/3/2025 becomes 3-5-2025. The year goes out as typed: 25 is not
  // widened in the text.
  localDate = slots[1] + "-" + slots[2] + "-" + slots[3];
  // The time is left at midnight, so the result is a multiple of 24: 2 January 1900 gives 24.
  return HoursSince1900(DateValue{year, month, day});
}

std::string ExpandBirthYear(const std::string& text) {
  std::string t = TrimStr(text);
  if (t.empty()) return "";
  for (char c : t)
    if (c < '0' || c > '9') return "";
  // 39 gives 2039 and 40 gives 1940; 0 and 00 count as no year.
  if (t.size() <= 2) {
    const int v = std::stoi(t);
    if (v == 0) return "";
    return std::to_string(v <= 39 ? 2000 + v : 1900 + v);
  }
  if (t.size() == 4 && t != "0000") return t;
  return "";
}

}  // namespace common
