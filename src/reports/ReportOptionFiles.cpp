#include "reports/ReportOptionFiles.h"

#include <algorithm>
#include <utility>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "results/CalcState.h"

namespace reports {

namespace {

// The first item of a line: up to the first comma, a quoted text without its quotes.
std::string FirstItem(const std::string& line) {
  int position = 1;
  std::string comma = ",";
  return common::NextField(position, line, comma, "\"");
}

// A whole number of a draw-file field, or false when the field is no number.
bool WholeNumber(const std::string& field, int& value) {
  const std::string text = common::TrimStr(field);
  if (text.empty()) {
    value = 0;
    return true;
  }
  if (!common::IsNumericText(text, false, false)) return false;
  const double v = common::LeadingNumber(text);
  if (v > 32767.0 || v < -32768.0) return false;
  value = RoundHalfEven(v);
  return true;
}

// The lines of a text file; CR LF, CR or LF end a line.
std::vector<std::string> ReadLines(const std::string& path) {
  return common::SplitLines(racefile::ReadWholeFile(path));
}

}  // namespace

std::string ReadIncludeOptions() {
  std::string letters;
  // Every failure reads as no options, without a word.
  common::TrapErrors(
      "ReadIncludeOptions",
      [&] {
        const std::vector<std::string> lines = ReadLines(racefile::RaceFilePath("INC"));
        if (!lines.empty()) letters = FirstItem(lines[0]);
      },
      [](int) { return true; });
  common::ErrState = 0;
  return letters;
}

void WriteIncludeOptions(const std::string& letters) {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racefile::RaceFilePath("INC"), common::FileMode::Output);
  common::WriteLine(file.get(), letters);
}

std::string ReadSortOptions(std::string& directions) {
  directions.clear();
  const std::string path = racefile::RaceFilePath("SRT");
  if (common::FileExists(path) != 1) {
    common::ErrState = 0;
    return "";
  }
  const std::vector<std::string> lines = ReadLines(path);
  std::string letters;
  if (!lines.empty()) letters = FirstItem(lines[0]);
  if (lines.size() > 1) directions = lines[1];
  return letters;
}

void WriteSortOptions(const std::string& letters, const std::string& directions) {
  const std::string path = racefile::RaceFilePath("SRT");
  if (letters.empty()) {
    if (common::FileExists(path) == 1) racefile::DeleteFileQuietly(path);
    common::ErrState = 0;
    return;
  }
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Output);
  common::WriteLine(file.get(), letters);
  if (!directions.empty()) common::WriteLine(file.get(), directions);
}

void ReadDrawFile(std::vector<int>& drawBibs) {
  const std::string path = racefile::RaceFilePath("DRW");
  auto refuse = [] {
    common::ShowMsgNo(39);
    results::RptCancel = true;
  };
  if (common::FileExists(path) != 1) {
    common::ErrState = 0;
    refuse();
    return;
  }
  // Read and check every line first: a damaged file changes nothing.
  const std::vector<std::string> lines = ReadLines(path);
  const size_t count =
      std::min(lines.size(), static_cast<size_t>(std::max(racefile::RacerCount, 0)));
  std::vector<std::pair<int, int>> entries;
  for (size_t i = 0; i < count; ++i) {
    const std::vector<std::string> fields = common::SplitAt(lines[i], ',');
    int position = 0, bib = 0;
    if (fields.size() < 4 || !WholeNumber(fields[2], position) || !WholeNumber(fields[3], bib) ||
        position < 0 || position >= static_cast<int>(drawBibs.size()) || bib < 0 || bib > 999) {
      refuse();
      return;
    }
    entries.emplace_back(position, bib);
  }
  for (const auto& [position, bib] : entries) drawBibs[static_cast<size_t>(position)] = bib;
}

void ShowStoredReport(const std::function<void()>& closeCaller, const std::string& code) {
  if (closeCaller) closeCaller();
  RptPath = racefile::RaceFilePath(code);
  LoadPageSettings(code, RptFontSize, RptLeftMargin, RptTopLines, RptOrientation, RptBold);
  if (ShowReportViewer) ShowReportViewer();
}

}  // namespace reports
