#pragma once
// The race date as the start lists write it in words, and the check of a typed date
// against its layout.
#include <string>

namespace common {

// "March 07 2025" (French: "07 mars 2025") from month, day and year texts. When any of
// them is empty, all three are taken from today's date and written back.
std::string DateTextDMY(std::string& month, std::string& day, std::string& year);

// The date against a format holding "DD", "MM" and "YYYY" (any case): exactly two "-",
// numeric parts, a year of 100 or more, a month 1..12 and a day of that month (leap years
// by the Gregorian rule). Only the first error is shown. True when the date is refused.
bool CheckDateText(const std::string& date, const std::string& format);

}  // namespace common
