/*
 * Derives display and sort texts for names and birth years from the strings passed in, each
 * function standing alone without shared state.
 */
#include "common/RacerTexts.h"

#include "common/TextHelpers.h"

namespace common {

int FindFirstNameStart(const std::string& name) {
  const std::string text = TrimStr(name);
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
      // In "MEIER Hans" the blank is 6 and H is 7, so the a at 8 makes the result 6.
      if (lastBlank > 0 && lastOther == lastBlank + 1 && i > lastOther) {
        // A capital after the blank and lower case after it: the first names start here.
        result = lastBlank;
        break;
      }
      if (lastBlank == 0) {
        if (c == '.' || c == '-') {
          result = 2;  // an initial such as "J." or "J-" before any blank
        } else {
          result = 0;
          break;
        }
      }
    } else {
      // Everything else, digits and accented letters included, counts as a capital.
      lastOther = i;
    }
  }
  // A name all in capitals, such as "DE LA CRUZ", falls back to its last blank, here 6.
  if (result == 0 && lastBlank > 0) result = lastBlank;
  return result;
}

std::string TildeToBlank(const std::string& name) {
  if (TrimStr(name).empty()) return name;
  std::string out = name;
  for (char& c : out)
    if (c == '~') c = ' ';
  return out;
}

std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear) {
  if (!TrimStr(fourDigitYear).empty() && fourDigitYear.find('*') == std::string::npos)
    return fourDigitYear;
  // A four-digit text such as "19**" is passed over, so "75" beside it gives "1975".
  if (!TrimStr(twoDigitYear).empty()) return "19" + twoDigitYear;
  return "    ";
}

}  // namespace common
