#include "entry/EntryTextHelpers.h"

#include <algorithm>
#include <cstdio>

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"

namespace entry {

double StartElevation1 = 0;
double StartElevation2 = 0;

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
    // A value that already carries its unit, once or more, or nothing but the unit.
    v = common::TrimStr(v.substr(0, v.find(' ')));
    while (v.size() >= unit.size() && v.compare(v.size() - unit.size(), unit.size(), unit) == 0)
      v = common::TrimStr(v.substr(0, v.size() - unit.size()));
  }
  // An empty value gets no unit: saved again it would keep the unit as its value.
  if (v.empty()) return "";
  if (width < 0) width = 0;
  std::string padded = std::string(static_cast<size_t>(width), ' ') + v;
  return padded.substr(padded.size() - static_cast<size_t>(width)) + " " + unit;
}

void ShowErrorMessage(const std::string& message) {
  // "&Okay" in the second place is the query box's one-button form without cancel button.
  common::QueryBox(message, common::GetResString(1101), "", common::GetResString(1082));
}

void ShowErrorMessage(int textNumber) { ShowErrorMessage(common::GetResString(textNumber)); }

std::string FormatOfficialName(const std::string& text, int width) {
  const std::string trimmed = common::TrimStr(text);
  if (trimmed.empty() || static_cast<int>(trimmed.size()) == width) return trimmed;
  const std::string tail = racefile::GetPartAfterDash(text);
  std::string name = text, nation;
  racefile::SplitNameAndNation("", name, nation);
  name = common::TrimStr(name);
  nation = common::TrimStr(nation);
  int pad = width - static_cast<int>(name.size()) - static_cast<int>(nation.size());
  if (!tail.empty()) pad -= static_cast<int>(tail.size()) + 3;
  if (pad < 0) return trimmed;
  std::string line = name + std::string(static_cast<size_t>(pad), ' ') + nation;
  if (!tail.empty()) line += " - " + tail;
  return line;
}

std::string FormatFieldNumber(const std::string& text, int box) {
  if (box < 1 || box > racefile::ActiveFieldCount) return common::TrimStr(text);
  const int field = racefile::iFLD[static_cast<size_t>(box)][0];
  const std::string type = field >= 1 && field < racefile::kFieldRows
                               ? common::TrimStr(racefile::cFLD[static_cast<size_t>(field)][2])
                               : "";
  std::string s = common::TrimStr(text);
  if (type == "T") {
    if (const size_t colon = s.find(':'); colon != std::string::npos) s[colon] = '.';
  }
  if (s.empty() && type == "D") s = ".";
  if (!s.empty()) {
    const racefile::FieldParm& parm = racefile::FldParm[static_cast<size_t>(box)];
    s = common::STRNUM(common::LeadingNumber(s), parm.Width - parm.Decimals - 1, parm.Decimals);
  }
  return s;
}

int MaxTextLength(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e, const std::string& f) {
  return static_cast<int>(std::max({a.size(), b.size(), c.size(), d.size(), e.size(), f.size()}));
}

std::string DateTextDMY(std::string& month, std::string& day, std::string& year) {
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
  const int m = static_cast<int>(common::LeadingNumber(month));
  const std::string name = common::GetResString(4600 + m);
  if (common::LangIndex == 1) return day + " " + name + " " + year;
  return name + " " + day + " " + year;
}

void SetStartElevation1(const std::string& text) {
  StartElevation1 = common::LeadingNumber(common::TrimStr(text));
}

void SetStartElevation2(const std::string& text) {
  StartElevation2 = common::LeadingNumber(common::TrimStr(text));
}

void ResetEntryTextState() {
  StartElevation1 = 0;
  StartElevation2 = 0;
}

}  // namespace entry
