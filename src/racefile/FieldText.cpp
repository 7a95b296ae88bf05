/*
 * Formats, checks and tidies short texts for entry, reports and start lists. Several functions
 * read the global field tables as well as their arguments, so their results depend on the record
 * type prepared last and on the current racer's values. FormatFieldNumber goes from a box position
 * to its field and parameters, which requires DefineRecordFields to have run. CheckDateText
 * reports its findings to the user itself and returns whether there was an error.
 */
#include "racefile/FieldText.h"

#include <algorithm>
#include <cstdio>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "racefile/RecordFields.h"

namespace rf = racefile::rf;

namespace entry {

std::string BirthYearText() {
  std::string y = common::TrimStr(racefile::cFLD[rf::BirthYear][1]);
  if (y.empty() || y.find('*') != std::string::npos) {
    // The two-digit field counts only when the four-digit one is blank or starred, so "****" with
    // "87" gives "1987".
    const std::string& twoDigit = racefile::cFLD[rf::BirthYear2][1];
    y = common::TrimStr(twoDigit).empty() ? "" : "19" + twoDigit;
  }
  return common::TrimStr(y);
}

std::string FormatUnitText(const std::string& text, int width) {
  const std::string& unit = racefile::LengthUnit;
  std::string v = common::TrimStr(text);
  if (!unit.empty() && v.find(unit) != std::string::npos) {
    // A value that already carries its unit, once or more, or nothing but the unit.
    v = common::TrimStr(v.substr(0, v.find(' ')));
    // Strips repeated units, so with unit "m" both "850 m" and "850mm" become "850". The check for
    // a non-empty unit above is essential: an empty one would match forever.
    while (v.size() >= unit.size() && v.compare(v.size() - unit.size(), unit.size(), unit) == 0)
      v = common::TrimStr(v.substr(0, v.size() - unit.size()));
  }
  // An empty value gets no unit: saved again it would keep the unit as its value.
  if (v.empty()) return "";
  // A negative width would turn into a huge size in the conversion below.
  if (width < 0) width = 0;
  std::string padded = std::string(static_cast<size_t>(width), ' ') + v;
  // Padding in front and cutting from the right aligns the number: "850" in width 5 gives "  850"
  // before the unit. A value longer than the width keeps its last characters.
  return padded.substr(padded.size() - static_cast<size_t>(width)) + " " + unit;
}

void ShowErrorMessage(const std::string& message) {
  // "&Okay" in the second place is the query box's one-button form without cancel button.
  common::QueryBox(message, common::GetResString(1101), "", common::GetResString(1082));
}

void ShowErrorMessage(int textNumber) { ShowErrorMessage(common::GetResString(textNumber)); }

std::string FormatOfficialName(const std::string& text, int width) {
  const std::string trimmed = common::TrimStr(text);
  // A line that already has the full width is returned as it is, so a formatted line isn't taken
  // apart again.
  if (trimmed.empty() || static_cast<int>(trimmed.size()) == width) return trimmed;
  const std::string tail = racefile::GetPartAfterDash(text);
  std::string name = text, nation;
  racefile::SplitNameAndNation("", name, nation);
  name = common::TrimStr(name);
  nation = common::TrimStr(nation);
  // The blanks fill what name, nation and " - " with the tail leave over. At width 25, a name of
  // 10 and a nation of 3 leave 12; a tail of 2 takes 5 more and leaves 7.
  int pad = width - static_cast<int>(name.size()) - static_cast<int>(nation.size());
  if (!tail.empty()) pad -= static_cast<int>(tail.size()) + 3;
  if (pad < 0) return trimmed;
  std::string line = name + std::string(static_cast<size_t>(pad), ' ') + nation;
  if (!tail.empty()) line += " - " + tail;
  return line;
}

std::string FormatFieldNumber(const std::string& text, int box) {
  // A box is a position on the editable list, not a field number. Outside the list there are no
  // parameters to format with, so the text is merely trimmed.
  if (box < 1 || box > racefile::ActiveFieldCount) return common::TrimStr(text);
  const int field = racefile::iFLD[static_cast<size_t>(box)][0];
  const std::string type = field >= 1 && field < racefile::kFieldRows
                               ? common::TrimStr(racefile::cFLD[static_cast<size_t>(field)][2])
                               : "";
  std::string s = common::TrimStr(text);
  if (type == "T") {
    if (const size_t colon = s.find(':'); colon != std::string::npos) s[colon] = '.';
  }
  // The lone point gets an empty decimal field past the next test, so that it is formatted as
  // zero.
  if (s.empty() && type == "D") s = ".";
  if (!s.empty()) {
    const racefile::FieldParm& parm = racefile::FldParm[static_cast<size_t>(box)];
    // The one taken off is the place of the decimal point: width 7 with 2 decimals leaves 4
    // integer places.
    s = common::STRNUM(common::LeadingNumber(s), parm.Width - parm.Decimals - 1, parm.Decimals);
  }
  return s;
}

int MaxTextLength(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e, const std::string& f) {
  return static_cast<int>(std::max({a.size(), b.size(), c.size(), d.size(), e.size(), f.size()}));
}

std::string DateTextDMY(std::string& month, std::string& day, std::string& year) {
  // One empty part replaces all three, including any that were filled, so the date can't mix
  // today's parts with the caller's.
  if (month.empty() || day.empty() || year.empty()) {
    const platform::LocalDateTime now = platform::Now();
    char today[32];
    std::snprintf(today, sizeof today, "%02d-%02d-%04d", now.day, now.month, now.year);
    const std::string t = today;
    // The fixed positions below need exactly dd-mm-yyyy; a year of five digits would shift nothing
    // but fail this length test.
    if (t.size() != 10) return "";
    day = t.substr(0, 2);
    month = t.substr(3, 2);
    year = t.substr(6, 4);
  }
  const int m = static_cast<int>(common::LeadingNumber(month));
  // Month names follow text number 4600, so month 3 uses text 4603.
  const std::string name = common::GetResString(4600 + m);
  if (common::LangIndex == 1) return day + " " + name + " " + year;
  return name + " " + day + " " + year;
}

void ResetEntryTextState() { ResetStartElevations(); }

namespace {

bool IsLeapYear(long year) {
  // Century years need to divide by 400: 2000 is a leap year and 1900 is not.
  if (year % 100 != 0) return year % 4 == 0;
  return year % 400 == 0;
}

int DaysInMonth(long month, long year) {
  // Expects a month from 1 to 12; any other number would count as 31 days, which is why the caller
  // checks the month first.
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

std::string Piece(const std::string& text, size_t position, size_t length) {
  // substr throws when the start lies beyond the end, so a date shorter than its format yields an
  // empty piece here instead.
  return position < text.size() ? text.substr(position, length) : "";
}

}  // namespace

// Returns true when there is an error and false for a good date. The positions of the letters in
// the format decide where the date is cut.
bool CheckDateText(const std::string& date, const std::string& format) {
  const std::string d = common::UCase(date);
  const std::string f = common::UCase(format);
  const size_t dd = f.find("DD"), mm = f.find("MM"), yyyy = f.find("YYYY");
  const int missing = dd == std::string::npos     ? 1395
                      : mm == std::string::npos   ? 1396
                      : yyyy == std::string::npos ? 1397
                                                  : 0;
  if (missing != 0) {
    ShowErrorMessage(missing);
    return true;
  }
  // With "DD-MM-YYYY" the starts are 0, 3 and 6, so "07-03-2025" splits into day 07, month 03 and
  // year 2025.
  const std::string year = Piece(d, yyyy, 4), month = Piece(d, mm, 2), day = Piece(d, dd, 2);
  std::string error;
  if (common::CountOccurrences(d, "-") != 2 || !common::IsNumericText(year, false, false) ||
      !common::IsNumericText(month, false, false) || !common::IsNumericText(day, false, false)) {
    error = common::GetResString(1139) + " '" + f + "'";
  } else {
    const long y = static_cast<long>(common::LeadingNumber(year));
    const long m = static_cast<long>(common::LeadingNumber(month));
    const long dayValue = static_cast<long>(common::LeadingNumber(day));
    // The order matters: the day can be judged only once the year and month are known to be valid.
    if (y < 100) error = common::GetResString(1142);
    else if (m < 1 || m > 12) error = common::GetResString(1141);
    else if (dayValue < 1 || dayValue > DaysInMonth(m, y)) error = common::GetResString(1140);
  }
  if (error.empty()) return false;
  common::ShowMsgNo(0, common::GetResString(1138) + " - " + error);
  return true;
}

std::string NormaliseNumberText(const std::string& text, int field) {
  if (text.empty()) return text;
  std::string s = common::TrimStr(text);
  if (s.empty()) return s;
  size_t dot = s.find('.');
  std::string integer = dot == std::string::npos ? s : s.substr(0, dot);
  std::string decimals = dot == std::string::npos ? "" : s.substr(dot + 1);
  // An integer part made up of zeros disappears entirely, so "0.50" becomes ".5" and "000" becomes
  // an empty text.
  integer.erase(0, integer.find_first_not_of('0') == std::string::npos
                       ? integer.size()
                       : integer.find_first_not_of('0'));
  // A time keeps its trailing zeros, so "10.30" stays as it is, while another number type would
  // give "10.3". The range test protects the table index.
  bool isTime = field >= 0 && field < racefile::kFieldRows && racefile::cFLD[field][2] == "T";
  if (!decimals.empty() && !isTime) {
    size_t last = decimals.find_last_not_of('0');
    decimals.erase(last == std::string::npos ? 0 : last + 1);
  }
  std::string result = integer;
  // The point stays even when its decimals are gone: "5.00" gives "5.", and "0.00" shrinks to "."
  // and so to an empty text.
  if (dot != std::string::npos) result += "." + decimals;
  return result == "." ? "" : result;
}

}  // namespace entry

namespace reports {

std::string SxSeedRank;

std::string NormaliseCategoryCode(const std::string& category) {
  const std::string code = common::TrimStr(category);
  // Seniors sort after the age classes: the racer's own category field follows the
  // letter as it stands (fill blanks included), whatever text was passed.
  if (code == "SR") return "U" + racefile::cFLD[rf::Category][1];
  if (code == "SA") return "R" + racefile::cFLD[rf::Category][1];
  // The added zero makes text order match age order: "U06" sorts before "U10", whereas "U6" would
  // sort after it.
  if (code == "U6") return "U06";
  if (code == "R6") return "R06";
  if (code == "U8") return "U08";
  if (code == "R8") return "R08";
  return category;
}

// Scans once, remembering the last blank and the last character that is not a blank, lower-case
// letter, dash or point. In "VAN DYK Jan" the blank at 4 is passed over because "DYK" has no lower
// case; the "a" at 10 follows the "J" at 9, directly after the blank at 8, so the result is 8.
int FindFirstNameStart(const std::string& name) {
  const std::string text = common::TrimStr(name);
  if (text.empty()) return 0;
  int lastBlank = 0;
  int lastOther = 0;
  int result = 0;
  const int length = static_cast<int>(text.size());
  for (int i = 1; i <= length; ++i) {
    const char c = text[static_cast<size_t>(i - 1)];
    if (c == ' ') {
      lastBlank = i;
    } else if ((c >= 'a' && c <= 'z') || c == '-' || c == '.') {
      if (lastBlank > 0 && lastOther == lastBlank + 1 && i > lastOther) {
        // A capital after the blank and lower case after it: the first names start here.
        result = lastBlank;
        break;
      }
      if (lastBlank == 0) {
        if (c == '.' || c == '-') {
          result = 2;  // an initial such as "J." or "J-" before any blank
        } else {
          // Lower case before the first blank ends the search with 0, as the name has no
          // capitalised last name in front.
          result = 0;
          break;
        }
      }
    } else {
      lastOther = i;
    }
  }
  // No word matched, so the last blank divides the name: "SMITH JOHN" gives 6.
  if (result == 0 && lastBlank > 0) result = lastBlank;
  return result;
}

std::string TildeToBlank(const std::string& name) {
  if (common::TrimStr(name).empty()) return name;
  std::string out = name;
  for (char& c : out)
    if (c == '~') c = ' ';
  return out;
}

std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear) {
  if (!common::TrimStr(fourDigitYear).empty() && fourDigitYear.find('*') == std::string::npos)
    return fourDigitYear;
  if (!common::TrimStr(twoDigitYear).empty()) return "19" + twoDigitYear;
  // Four blanks keep the width of a year where the text is printed in columns.
  return "    ";
}

}  // namespace reports
