#include "results/RunTimeLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Text.h"
#include "results/RunStatusCodes.h"

namespace results {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point, at least one digit.
bool IsDecimal(const std::string& text) {
  bool point = false, digit = false;
  for (const char c : text) {
    if (IsDigit(c)) digit = true;
    else if (c == '.' && !point) point = true;
    else return false;
  }
  return digit;
}

// h:mm:ss.dd, m:ss.dd or ss.dd: whole parts before the last, the last with decimals; a part
// after a colon is below 60, as the entry form takes a time ("1:60.00" is no time).
bool IsTimeText(const std::string& text) {
  const std::vector<std::string> parts = common::SplitAt(text, ':');
  if (parts.size() > 3) return false;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i].empty()) return false;
    if (!std::all_of(parts[i].begin(), parts[i].end(), IsDigit)) return false;
  }
  if (!IsDecimal(parts.back())) return false;
  for (size_t i = 1; i < parts.size(); ++i)
    if (common::LeadingNumber(parts[i]) >= 60) return false;
  return true;
}

// The numeric value of a bib text of digits: leading zeros do not count.
int BibValue(const std::string& bib) {
  const size_t first = bib.find_first_not_of('0');
  if (first == std::string::npos || bib.size() - first > 3) return 0;
  return std::stoi(bib.substr(first));
}

std::string Field(const std::vector<std::string>& fields, size_t number) {
  return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string();
}

// The timing file's fields: comma-separated, a double-quoted part may hold commas. Ten at
// most; rest is what follows the tenth (a line of lines run together is not split whole).
std::vector<std::string> KalvoFields(const std::string& line, std::string& rest) {
  std::vector<std::string> fields;
  std::string comma = ",";
  int position = 1;
  while (position > 0 && fields.size() < 10)
    fields.push_back(common::NextField(position, line, comma, "\""));
  rest = position > 0 ? line.substr(static_cast<size_t>(position) - 1) : std::string();
  return fields;
}

bool IsBlankText(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// A status field is blank or begins with one of the codes; "DN" or "OK" is no status at all.
void TakeStatus(RunTimeLine& out, const std::string& field, bool timeShared) {
  out.status = FileStatusText(field);
  if (out.verdict != LineVerdict::Take || IsBlankText(field) || StartsWithRunStatus(field)) return;
  std::string time;
  if (timeShared && ReadRunTimeText(field, time)) return;
  out.verdict = LineVerdict::BadStatus;
}

void TakeBib(RunTimeLine& out, const std::string& field) {
  out.bib = common::TrimStr(field);
  out.bibIsNumber = common::IsNumericText(out.bib, false, false);
  if (!IsBibText(out.bib)) out.verdict = LineVerdict::BadBib;
}

void TakeTime(RunTimeLine& out, const std::string& field) {
  if (out.verdict == LineVerdict::Take && !ReadRunTimeText(field, out.time))
    out.verdict = LineVerdict::BadTime;
}

}  // namespace

bool IsBibText(const std::string& trimmedBib) {
  if (trimmedBib.empty() || !std::all_of(trimmedBib.begin(), trimmedBib.end(), IsDigit))
    return false;
  const size_t first = trimmedBib.find_first_not_of('0');
  if (first == std::string::npos) return false;  // zero
  return trimmedBib.size() - first <= 3;
}

bool ReadRunTimeText(const std::string& field, std::string& timeText) {
  const std::string t = common::TrimStr(field);
  if (t.empty() || StartsWithRunStatus(t)) {
    timeText = "000.00";
    return true;
  }
  if (!IsTimeText(t)) return false;
  const double seconds = common::TimeToSeconds(t);
  // Three integer digits hold a run time: anything from 1000 seconds on is the largest.
  const double hundredths = std::floor(seconds * 100 + 0.5);
  timeText = hundredths >= 100000 ? "999.99" : common::STRNUM(hundredths / 100, 3, 2);
  return true;
}

KalvoLine ReadKalvoLine(const std::string& line, int run) {
  KalvoLine out;
  if (line.size() < 4) {
    out.verdict = LineVerdict::Skip;
    return out;
  }
  out.gender = common::TrimStr(line.substr(0, 1));
  out.discipline = common::TrimStr(line.substr(1, 2));
  out.runDigit = static_cast<int>(common::LeadingNumber(common::TrimStr(line.substr(3, 1))));

  std::string rest;
  std::vector<std::string> fields = KalvoFields(line, rest);
  // A field no timing program writes: the line is not the racer's, whatever it gives.
  for (size_t f = 0; f < fields.size() && f < 9; ++f) {
    const size_t length = common::TrimStr(fields[f]).size();
    if (length <= kLongestTimingField) continue;
    out.verdict = LineVerdict::FieldTooLong;
    out.longField = f + 1;
    out.longLength = length;
    out.bib = fields.size() >= 3 ? common::TrimStr(fields[2]).substr(0, 3) : std::string();
    return out;
  }
  // A second field of exactly three characters is the bib: the date is missing.
  if (fields.size() >= 2 && fields[1].size() == 3) {
    fields.insert(fields.begin() + 1, std::string());
  } else if (fields.size() >= 2) {
    out.hasDate = true;
    out.date = fields[1];
  }
  for (size_t f = 4; f <= 9; ++f)
    if (!common::TrimStr(Field(fields, f)).empty()) out.anyResult = true;

  const size_t timeField = run == 2 ? 7 : 4;
  if (fields.size() < 9) {
    out.verdict = LineVerdict::TooFewFields;
    out.bib = common::TrimStr(Field(fields, 3));
    return out;
  }
  TakeBib(out, Field(fields, 3));
  TakeTime(out, common::TrimStr(Field(fields, timeField)).substr(0, 7));
  TakeStatus(out, common::TrimStr(Field(fields, timeField + 1)), false);
  bool beyond = !IsBlankText(rest);
  for (size_t f = 10; f <= fields.size(); ++f) beyond = beyond || !IsBlankText(Field(fields, f));
  if (beyond && out.verdict == LineVerdict::Take) out.verdict = LineVerdict::TooManyFields;
  return out;
}

RunTimeLine ReadCsvLine(const std::string& line, int bibColumn, int timeColumn, int statusColumn,
                        int fileFields) {
  RunTimeLine out;
  if (bibColumn < 1 || timeColumn < 1 || statusColumn < 1 || common::TrimStr(line).empty()) {
    out.verdict = LineVerdict::Skip;
    return out;
  }
  const std::vector<std::string> fields = common::SplitAt(line, ',');
  const int highest = std::max({bibColumn, timeColumn, statusColumn, fileFields});
  if (static_cast<int>(fields.size()) < highest) {
    out.verdict = LineVerdict::TooFewFields;
    if (static_cast<int>(fields.size()) >= bibColumn)
      out.bib = common::TrimStr(fields[static_cast<size_t>(bibColumn) - 1]);
    return out;
  }
  const auto at = [&](int column) {
    return common::TrimStr(fields[static_cast<size_t>(column) - 1]);
  };
  TakeBib(out, at(bibColumn));
  TakeTime(out, at(timeColumn));
  TakeStatus(out, at(statusColumn), statusColumn == timeColumn);
  for (size_t f = static_cast<size_t>(highest); f < fields.size(); ++f)
    if (!IsBlankText(fields[f]) && out.verdict == LineVerdict::Take)
      out.verdict = LineVerdict::TooManyFields;
  return out;
}

std::string LineExcerpt(const std::string& line, size_t length) {
  std::string out = line.substr(0, length);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  if (line.size() > length) out += "...";
  return out;
}

std::string UnreadableEncoding(const std::string& bytes) { return platform::WideEncodingOf(bytes); }

RepeatedBib FindRepeatedBib(const std::vector<std::pair<std::string, int>>& bibs) {
  std::map<int, int> lineOf;
  for (const auto& [bib, line] : bibs) {
    const int value = BibValue(common::TrimStr(bib));
    if (value == 0) continue;
    const auto [at, added] = lineOf.emplace(value, line);
    if (!added) return {value, at->second, line};
  }
  return {};
}

}  // namespace results
