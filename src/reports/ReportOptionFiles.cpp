/*
 * Reads and writes the small text files that keep a race's report choices, reads its draw file and
 * reopens a stored report. Paths come from RaceFilePath with a short code, so they follow the
 * current race. ReadIncludeOptions swallows its errors, whereas the other routines trap nothing
 * themselves and leave a failed read or write to the caller. ReadDrawFile reports refused data
 * through RptCancel.
 */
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
#include "session/CalcState.h"

namespace reports {

namespace {

// The first item of a line: up to the first comma, a quoted text without its quotes.
std::string FirstItem(const std::string& line) {
  // The line ACF comes back whole, while A,D would give just A; that is why ReadSortOptions does
  // not use this for the directions.
  int position = 1;
  std::string comma = ",";
  return common::NextField(position, line, comma, "\"");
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
  // Clears the state a swallowed failure may have left, so later code does not take it for its own
  // error.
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
  // Any result other than 1 counts as a missing file and gives no sort key.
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
  // Without letters the directions are ignored too, and removing the file makes the next read find
  // no sort key.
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

bool ParseDrawLine(const std::string& line, std::string& name, std::string& card, int& position,
                   int& bib) {
  // The line "Team A, B,1234567,12,45" splits into five fields: bib 45, position 12 and card
  // 1234567 come from the right, and the first two are joined again as "Team A, B". The outputs
  // count only when the result is true, because position may already be set when the bib is
  // refused.
  const std::vector<std::string> fields = common::SplitAt(line, ',');
  if (fields.size() < 4) return false;
  // A name may hold commas: the last three fields are card, start position and bib.
  const size_t n = fields.size();
  auto whole = [](const std::string& field, int& value) {
    const std::string text = common::TrimStr(field);
    // Allowing digits only rules out signs and decimals, and the limit of three keeps stoi from
    // overflowing. A blank field passes both tests and becomes 0.
    if (text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = text.empty() ? 0 : std::stoi(text);
    return true;
  };
  if (!whole(fields[n - 2], position) || !whole(fields[n - 1], bib)) return false;
  name.clear();
  for (size_t i = 0; i + 3 < n; ++i) name += (i == 0 ? "" : ",") + fields[i];
  name = common::TrimStr(name);
  card = common::TrimStr(fields[n - 3]);
  return true;
}

void ReadDrawFile(std::vector<int>& drawBibs) {
  const std::string path = racefile::RaceFilePath("DRW");
  // The function returns nothing, so a caller has to look at RptCancel afterwards to learn of a
  // refusal.
  auto refuse = [] {
    common::ShowMsgNo(39);
    results::RptCancel = true;
  };
  if (common::FileExists(path) != 1) {
    common::ErrState = 0;
    refuse();
    return;
  }
  // Every line is read and checked first: a damaged file changes nothing.
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<std::pair<int, int>> entries;
  for (const std::string& line : lines) {
    if (common::TrimStr(line).empty()) continue;
    std::string name, card;
    int position = 0, bib = 0;
    // The position is used as an index, so a table of 100 entries takes 0 to 99. It cannot be
    // negative, since ParseDrawLine accepts no sign.
    if (!ParseDrawLine(line, name, card, position, bib) ||
        position >= static_cast<int>(drawBibs.size())) {
      refuse();
      return;
    }
    entries.emplace_back(position, bib);
  }
  // If two lines name the same position, the later one wins; positions not named keep their
  // earlier value.
  for (const auto& [position, bib] : entries) drawBibs[static_cast<size_t>(position)] = bib;
}

void ShowStoredReport(const std::function<void()>& closeCaller, const std::string& code) {
  // The code is still read after this call, so it must not refer to a string that dies with the
  // closing window.
  if (closeCaller) closeCaller();
  // The path and page settings must be in place before the viewer opens, because its pane loads
  // RptPath and prints with these values.
  RptPath = racefile::RaceFilePath(code);
  LoadPageSettings(code, RptFontSize, RptLeftMargin, RptTopLines, RptOrientation, RptBold);
  if (ShowReportViewer) ShowReportViewer();
}

}  // namespace reports
