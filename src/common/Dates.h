#pragma once
// The few dates the program reads: points-list periods by a stated layout, the race date
// in day-month-year, and two-digit birth years.
#include <string>

namespace common {

// A calendar date with a time of day (local, no time zone).
struct DateValue {
  int year = 1900, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// Date text by a layout of hyphen-separated items M/MM, D/DD, YY, YYYY (any case).
// Throws RunError 5 (source "ParseDate") when the text does not fit the layout, 13 for a
// part that is not a number, 6 for one beyond 32767; a month or day outside the calendar
// (13th month, 30 February, day 0) fails with 5 as well.
DateValue ParseDate(const std::string& dateText, const std::string& layout);

// Days of the month (1..12) in that year, leap years by the Gregorian rule.
int DaysInMonth(int year, int month);

// Whole hours from 1 January 1900 00:00 (negative before it).
long HoursSince1900(const DateValue& date);

// "1".."12" (and "01".."09") -> "JAN".."DEC", else "BAD".
std::string MonthCode(const std::string& monthNumber);
// "JAN".."DEC" in any case -> "201".."212", else "200".
std::string MonthNumberCode(const std::string& monthName);

// Positions of day, month and year in the regional short date, e.g. "1;2;3", "2;1;3",
// "3;2;1", "1;2M;3" (month as a name); an empty position when it cannot be found.
std::string GetDateOrder();

// The race date "d-m-y" (or "d/m/y"): sets localDate to it in the regional order joined
// by "-" and returns HoursSince1900 of that day, computed from day, month and year.
// Throws RunError 13 when the text is no valid date.
long DateToLocalOrder(const std::string& dayMonthYear, std::string& localDate);

// '5' -> '2005', '40' -> '1940', '1985' -> '1985'; anything else "".
std::string ExpandBirthYear(const std::string& text);

}  // namespace common
