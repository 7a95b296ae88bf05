/*
 * Writes and reads short dates in the regional layout and supplies the region's number separators.
 * SplitPattern cuts the layout into items; FormatShortDate fills them in one after another, while
 * ParseShortDate takes from them just the order of day, month and year. Both ask GetRegionalFormat
 * on each call, so a format that was set applies at once and until it is reset.
 */
#include "platform/Locale.h"

#include <QLocale>
#include <QString>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/QtText.h"

namespace platform {

namespace {

std::optional<RegionalFormat>& Override() {
  static std::optional<RegionalFormat> value;
  return value;
}

// One Windows-1252 byte for a locale symbol, or fallback when it has none.
char SymbolByte(const QString& symbol, char fallback) {
  if (symbol.size() != 1) return fallback;
  int byte = CodePointToCp1252(symbol.at(0).unicode());
  return byte < 0 ? fallback : static_cast<char>(byte);
}

RegionalFormat ReadSystemFormat() {
  const QLocale locale = QLocale::system();
  RegionalFormat f;
  f.decimalSeparator = SymbolByte(locale.decimalPoint(), '.');
  // A separator without a single Windows-1252 byte, such as the narrow no-break space U+202F,
  // turns into '\0' and so means no grouping.
  f.groupSeparator = SymbolByte(locale.groupSeparator(), '\0');
  const std::string pattern = FromQString(locale.dateFormat(QLocale::ShortFormat));
  // An empty system pattern leaves the default layout of RegionalFormat in place.
  if (!pattern.empty()) f.shortDatePattern = pattern;
  return f;
}

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kFullMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

std::string Pad2(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct PatternItem {
  char letter;  // 'd', 'M', 'y' or 0 for literal text
  int count;
  std::string literal;
};

// A run of the same letter becomes one item with its length as count, so "dd.MM.yyyy" gives d 2,
// ".", M 2, ".", y 4. Quoted text loses its quotes and becomes one literal, in which d, M and y
// have no meaning.
std::vector<PatternItem> SplitPattern(const std::string& pattern) {
  std::vector<PatternItem> items;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    if (c == '\'') {
      size_t close = pattern.find('\'', i + 1);
      std::string lit =
          pattern.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      items.push_back({0, 0, lit});
      // An unclosed quote has taken the rest of the pattern, so the loop ends here.
      i = close == std::string::npos ? pattern.size() : close + 1;
    } else if (c == 'd' || c == 'M' || c == 'y') {
      size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      items.push_back({c, static_cast<int>(j - i), ""});
      i = j;
    } else {
      items.push_back({0, 0, std::string(1, c)});
      ++i;
    }
  }
  return items;
}

// The month indexes the table and must lie in 1..12. February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

// Accepts any beginning of an English month name from three letters on, in either case: "Sept"
// gives 9, "Marz" gives 0. Three letters are enough because no two months share them.
int MonthFromName(const std::string& word) {
  if (word.size() < 3) return 0;
  std::string lower;
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int m = 0; m < 12; ++m) {
    std::string full = kFullMonthNames[m];
    for (char& c : full) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (full.compare(0, lower.size(), lower) == 0 && lower.size() <= full.size()) return m + 1;
  }
  return 0;
}

}  // namespace

// A reference to a format that was set must not be kept past ResetRegionalFormat, which destroys
// that value.
const RegionalFormat& GetRegionalFormat() {
  if (Override()) return *Override();
  static const RegionalFormat system = ReadSystemFormat();
  return system;
}

void SetRegionalFormat(const RegionalFormat& format) { Override() = format; }

void ResetRegionalFormat() { Override().reset(); }

std::string FormatShortDate(int year, int month, int day) {
  std::string out;
  for (const PatternItem& item : SplitPattern(GetRegionalFormat().shortDatePattern)) {
    if (item.letter == 0) {
      out += item.literal;
    } else if (item.letter == 'd') {
      if (item.count <= 2) out += item.count == 1 ? std::to_string(day) : Pad2(day);
      // day-of-week names are not written: the dates read back here never need them
    } else if (item.letter == 'M') {
      // A month outside 1..12 has no name: its number is written.
      if (item.count == 1 || month < 1 || month > 12) out += std::to_string(month);
      else if (item.count == 2) out += Pad2(month);
      else if (item.count == 3) out += kMonthNames[month - 1];
      else out += kFullMonthNames[month - 1];
    } else {
      std::string y = std::to_string(year);
      // Two digits are kept from the end: 2024 gives "24", and year 5 gives "05".
      if (item.count <= 2) out += y.size() > 2 ? y.substr(y.size() - 2) : Pad2(year);
      else out += y;
    }
  }
  return out;
}

// Matches the three parts of the text to the layout by position, whichever separators were typed:
// under "dd/MM/yyyy", "5-3-24" is 5 March 2024. The output arguments change only on success.
bool ParseShortDate(const std::string& text, int& year, int& month, int& day) {
  // The order of day, month and year in the layout.
  std::vector<char> order;
  for (const PatternItem& item : SplitPattern(GetRegionalFormat().shortDatePattern)) {
    // Three or more d stand for a weekday name, which has no place in the order.
    if (item.letter == 'd' && item.count > 2) continue;
    if (item.letter != 0) order.push_back(item.letter);
  }
  if (order.size() != 3) return false;
  std::vector<std::string> tokens;
  std::string current;
  for (char c : text) {
    if (c == '-' || c == '/' || c == '.' || c == ' ' || c == ',') {
      if (!current.empty()) tokens.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) tokens.push_back(current);
  // Separators in a row count as one, since empty parts are not kept, so "5. 3. 24" has three
  // parts; a time behind the date makes a fourth and fails.
  if (tokens.size() != 3) return false;
  int y = -1, m = -1, d = -1;
  for (size_t i = 0; i < 3; ++i) {
    const std::string& t = tokens[i];
    // Four digits at most keep std::stoi within range; a longer number is handled as a word and
    // refused.
    bool digits = t.size() <= 4;
    for (char c : t)
      if (!std::isdigit(static_cast<unsigned char>(c))) digits = false;
    if (!digits) {
      if (order[i] != 'M') return false;
      m = MonthFromName(t);
      if (m == 0) return false;
      continue;
    }
    const int value = std::stoi(t);
    // The century is added by the number of digits typed: "29" gives 2029 and "30" gives 1930, but
    // "030" stays 30 and fails the range check.
    if (order[i] == 'd') d = value;
    else if (order[i] == 'M') m = value;
    else y = t.size() <= 2 ? (value < 30 ? 2000 + value : 1900 + value) : value;
  }
  // The month is tested before DaysInMonth uses it as an index. A part the layout did not name is
  // still -1 and is refused here too.
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

}  // namespace platform
