#include "results/RunTimeLines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/NumberText.h"
#include "common/TextHelpers.h"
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

// h:mm:ss.dd, m:ss.dd or ss.dd: whole parts before the last, the last with decimals.
bool IsTimeText(const std::string& text) {
  const std::vector<std::string> parts = common::SplitAt(text, ':');
  if (parts.size() > 3) return false;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i].empty()) return false;
    if (!std::all_of(parts[i].begin(), parts[i].end(), IsDigit)) return false;
  }
  return IsDecimal(parts.back());
}

std::string Field(const std::vector<std::string>& fields, size_t number) {
  return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string();
}

// The timing file's fields: comma-separated, a double-quoted part may hold commas.
std::vector<std::string> KalvoFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string comma = ",";
  int position = 1;
  while (position > 0 && fields.size() < 10)
    fields.push_back(common::NextField(position, line, comma, "\""));
  return fields;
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

  std::vector<std::string> fields = KalvoFields(line);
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
  if (fields.size() < timeField) {
    out.verdict = LineVerdict::TooFewFields;
    out.bib = common::TrimStr(Field(fields, 3));
    return out;
  }
  TakeBib(out, Field(fields, 3));
  TakeTime(out, common::TrimStr(Field(fields, timeField)).substr(0, 7));
  out.status = FileStatusText(common::TrimStr(Field(fields, timeField + 1)));
  return out;
}

RunTimeLine ReadCsvLine(const std::string& line, int bibColumn, int timeColumn, int statusColumn) {
  RunTimeLine out;
  const std::vector<std::string> fields = common::SplitAt(line, ',');
  const int highest = std::max({bibColumn, timeColumn, statusColumn});
  if (bibColumn < 1 || timeColumn < 1 || statusColumn < 1 ||
      static_cast<int>(fields.size()) < highest || common::TrimStr(line).empty()) {
    out.verdict = LineVerdict::Skip;
    return out;
  }
  const auto at = [&](int column) {
    return common::TrimStr(fields[static_cast<size_t>(column) - 1]);
  };
  TakeBib(out, at(bibColumn));
  TakeTime(out, at(timeColumn));
  out.status = FileStatusText(at(statusColumn));
  return out;
}

std::string LineExcerpt(const std::string& line, size_t length) {
  std::string out = line.substr(0, length);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return out;
}

}  // namespace results
