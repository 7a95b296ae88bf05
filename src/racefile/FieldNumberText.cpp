/*
 * Converts number texts between three forms: fixed width for storing, shortened for editing, and
 * right-aligned with a unit. FormatFieldNumber starts from a box and looks up its field, while
 * NormaliseNumberText is given the field number directly. Both take the type letter from cFLD, so
 * the field tables must be loaded first.
 */
#include "racefile/FieldNumberText.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"

namespace racefile {

std::string FormatFieldNumber(const std::string& text, int box) {
  if (box < 1 || box > ActiveFieldCount) return common::TrimStr(text);
  const int field = iFLD[static_cast<size_t>(box)][0];
  // A field number outside the table gives an empty type, so neither the time nor the decimal rule
  // applies.
  const std::string type =
      field >= 1 && field < kFieldRows ? common::TrimStr(cFLD[static_cast<size_t>(field)][2]) : "";
  std::string s = common::TrimStr(text);
  if (type == "T") {
    if (const size_t colon = s.find(':'); colon != std::string::npos) s[colon] = '.';
  }
  if (s.empty() && type == "D") s = ".";
  if (!s.empty()) {
    const FieldParm& parm = FldParm[static_cast<size_t>(box)];
    // One place is set aside for the point: width 7 with 2 decimals leaves 7 - 2 - 1 = 4 for the
    // integer part.
    s = common::STRNUM(common::LeadingNumber(s), parm.Width - parm.Decimals - 1, parm.Decimals);
  }
  return s;
}

std::string NormaliseNumberText(const std::string& text, int field) {
  if (text.empty()) return text;
  std::string s = common::TrimStr(text);
  if (s.empty()) return s;
  size_t dot = s.find('.');
  std::string integer = dot == std::string::npos ? s : s.substr(0, dot);
  std::string decimals = dot == std::string::npos ? "" : s.substr(dot + 1);
  // Removes the whole integer part when it is all zeros, so "0.5" becomes ".5" and "0" becomes
  // empty.
  integer.erase(0, integer.find_first_not_of('0') == std::string::npos
                       ? integer.size()
                       : integer.find_first_not_of('0'));
  bool isTime = field >= 0 && field < kFieldRows && cFLD[field][2] == "T";
  // "007.50" becomes "7.5", but a time keeps "7.50", where the last zero belongs to the value.
  if (!decimals.empty() && !isTime) {
    size_t last = decimals.find_last_not_of('0');
    decimals.erase(last == std::string::npos ? 0 : last + 1);
  }
  std::string result = integer;
  if (dot != std::string::npos) result += "." + decimals;
  // "0.00" loses the digits on both sides and would leave just the point, so zero comes back as
  // empty text.
  return result == "." ? "" : result;
}

std::string FormatUnitText(const std::string& text, int width) {
  const std::string& unit = LengthUnit;
  std::string v = common::TrimStr(text);
  if (!unit.empty() && v.find(unit) != std::string::npos) {
    // A value that already carries its unit, once or more, or nothing but the unit.
    v = common::TrimStr(v.substr(0, v.find(' ')));
    while (v.size() >= unit.size() && v.compare(v.size() - unit.size(), unit.size(), unit) == 0)
      v = common::TrimStr(v.substr(0, v.size() - unit.size()));
  }
  // An empty value gets no unit: saved again it would keep the unit as its value.
  if (v.empty()) return "";
  if (width < 0) width = 0;
  std::string padded = std::string(static_cast<size_t>(width), ' ') + v;
  // Takes the last width characters: "120" in width 5 gets two blanks in front, while a longer
  // value loses characters on the left.
  return padded.substr(padded.size() - static_cast<size_t>(width)) + " " + unit;
}

}  // namespace racefile
