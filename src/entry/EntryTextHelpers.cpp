/*
 * Builds short texts for the entry screens from the shared field values and length unit, and shows
 * messages in a one-button box. The text-number overload passes through the string one.
 */
#include "entry/EntryTextHelpers.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"

namespace entry {

std::string BirthYearText() {
  std::string y = common::TrimStr(racefile::cFLD[19][1]);
  if (y.empty() || y.find('*') != std::string::npos) {
    const std::string& twoDigit = racefile::cFLD[9][1];
    y = common::TrimStr(twoDigit).empty() ? "" : "19" + twoDigit;
  }
  return common::TrimStr(y);
}

std::string FormatUnitText(const std::string& text, int width) {
  const std::string& unit = racefile::LengthUnit;
  std::string v = common::TrimStr(text);
  if (!unit.empty() && v.find(unit) != std::string::npos) {
    std::string rest = common::TrimStr(text);
    // The number is what stands before the first blank: "850 m" with unit m gives "850".
    v = common::TrimStr(rest.substr(0, rest.find(' ')));
  }
  if (width < 0) width = 0;
  if (v.empty()) return std::string(static_cast<size_t>(width), ' ') + " " + unit;
  std::string padded = std::string(static_cast<size_t>(width), ' ') + v;
  // With width 6, "850" gets three leading blanks; a value longer than the width loses its first
  // characters.
  return padded.substr(padded.size() - static_cast<size_t>(width)) + " " + unit;
}

void ShowErrorMessage(const std::string& message) {
  // "&Okay" in the second place is the query box's one-button form without cancel button.
  common::QueryBox(message, common::GetResString(1101), "", common::GetResString(1082));
}

void ShowErrorMessage(int textNumber) { ShowErrorMessage(common::GetResString(textNumber)); }

}  // namespace entry
