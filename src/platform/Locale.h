#pragma once
// The user's regional number and date format, read in one place so that tests can set it.
#include <string>

namespace platform {

struct RegionalFormat {
  char decimalSeparator = '.';
  char groupSeparator = ',';  // '\0' when the region groups no digits
  // Short-date layout in the letters d, dd, M, MM, MMM (month name), yy, yyyy; any other
  // character is taken literally (the separator).
  std::string shortDatePattern = "dd/MM/yyyy";
};

// The format in force: the one a test set, else the system's (read once).
const RegionalFormat& GetRegionalFormat();
void SetRegionalFormat(const RegionalFormat& format);
// Back to the system's format.
void ResetRegionalFormat();

// A date written in the short-date layout in force (months as "Jan" ... for MMM).
std::string FormatShortDate(int year, int month, int day);

// Reads a date written in the order of the short-date layout in force. Parts may be
// separated by "-", "/", "." or blanks; a month may be a number or an English month name
// (three letters or more) where the layout has one; a two-digit year below 30 is of the
// 2000s, else of the 1900s. False when the text is no valid calendar date in that order.
bool ParseShortDate(const std::string& text, int& year, int& month, int& day);

}  // namespace platform
