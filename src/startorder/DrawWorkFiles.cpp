/*
 * Names the draw's work files, formats their fixed-column lines and turns them into printed
 * reports. The reports cut the lines apart by column number, so a width changed in a formatter
 * must also change where the line is read. A report reads its work file whole into memory, sends
 * text through DrawInfoReport::Line and ends with Finish. The viewer opens only when Finish
 * returns true, which needs at least one printed line and a file that closed without error.
 */
#include "startorder/DrawWorkFiles.h"

#include <cstdio>
#include <utility>

#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "reports/InfoReport.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace startorder {

namespace {

constexpr int kMargin = 5;
constexpr int kWidth = 74;
const std::string kEntryBlank = "    _____  ";

std::string Res(int number) { return common::GetResString(number); }

std::string WorkFilePath(const std::string& name) {
  // The parts are joined without a separator, so RaceFolder has to end in one already.
  return common::AddExt(racefile::RaceFolder + racefile::RaceName + name, "DAT");
}

// The lines of a work file; none when it is missing.
std::vector<std::string> ReadWorkLines(const std::string& path) {
  std::vector<std::string> lines;
  if (common::FileExists(path) == 0) return lines;
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Input);
  std::string line;
  while (common::ReadLine(file.get(), line)) lines.push_back(line);
  return lines;
}

std::string RightAligned(int32_t value, size_t width) {
  return LastChars(std::to_string(value), width);
}

// Columns from..from+count-1 (from 1) of a line, blank-filled beyond its end.
std::string Columns(const std::string& line, size_t from, size_t count) {
  // substr throws when the start lies beyond the end of the text, so that case is caught first.
  // Short pieces are padded: columns 2 to 4 of "AB" give "B" and two blanks.
  std::string piece = from - 1 < line.size() ? line.substr(from - 1, count) : std::string();
  piece.resize(count, ' ');
  return piece;
}

}  // namespace

std::string ComputedDrawListPath() { return WorkFilePath("$CMPDRW$"); }
std::string SpecialDrawPath() { return WorkFilePath("$SPCDRW$"); }
std::string MatchingPointsPath() { return WorkFilePath("$MATCH$"); }
std::string TopRacersPath() { return WorkFilePath("$TOP$"); }

std::string DrawDateTimeLine() {
  // The clock is read once, so date and time belong to the same moment even around midnight.
  const platform::LocalDateTime now = platform::Now();
  char date[32];
  char time[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  return Res(2254) + ":" + date + "  " + Res(2182) + ": " + time;
}

std::string SpecialDrawRecord(int32_t index, const std::string& name, const std::string& points,
                              int32_t drawn, int32_t slot) {
  // The widths 3+21+1+7+2+3+3+3 add up to the 43 of kSpecialDrawRecordLength, and the two must
  // stay equal. A number above 999 loses its leading digits rather than lengthening the record.
  return racefile::Fit(std::to_string(index), 3) + racefile::Fit(name, 21) + " " +
         racefile::Fit(points, 7) + "  " + RightAligned(drawn, 3) + "   " + RightAligned(slot, 3);
}

std::string MatchingPointsLine(const std::string& points, const std::string& name,
                               const std::string& startText, const std::string& bibText) {
  // Points fill columns 1-7, name and blank 8-29, start 30-33 and bib 34-37.
  // PrintMatchingPointsReport cuts the line at exactly these columns.
  return racefile::Fit(points, 7) + racefile::Fit(name, 21) + " " + racefile::Fit(startText, 3) +
         " " + racefile::Fit(bibText, 3) + " ";
}

std::string LastChars(const std::string& text, size_t width) {
  // The blanks put in front make the text at least width long, so the start of the cut cannot fall
  // below 0. In width 3, "12" becomes " 12" and "12345" becomes "345".
  const std::string padded = std::string(width, ' ') + text;
  return padded.substr(padded.size() - width);
}

std::string ListedPoints(const std::string& points) {
  const double value = common::LeadingNumber(points);
  // Only this branch pads to 7. Zero, blank or negative points come back as trimmed text of any
  // length, so what follows them on a line can shift left.
  if (value > 0) return LastChars(common::STRNUM(value, -4, 2), 7);
  return common::TrimStr(points);
}

std::string TopRacersLine(const std::string& name, const std::string& points, int32_t tiedSize) {
  std::string line = racefile::Fit(name, 21) + " " + ListedPoints(points) + "     ";
  if (tiedSize > 0) line += Res(2354) + common::SignedText(tiedSize);
  return line;
}

std::string TopRacersMarkerLine() { return std::string(21, 'Z') + " "; }

// --- information reports -------------------------------------------------------------

DrawInfoReport::DrawInfoReport(std::string title, std::string heading, const std::string& dateTime)
    : title_(std::move(title)),
      heading_(std::move(heading)),
      banners_(reports::StandardInfoBanners(dateTime)) {}

void DrawInfoReport::Line(const std::string& text) {
  reports::PrintInfoLine(banners_, title_, heading_, text, page_, kMargin, kWidth, lineCount_);
}

bool DrawInfoReport::Finish() {
  // page_ is still 0 when no line was printed; there is then no page to end and no report to show.
  if (page_ == 0) return false;
  reports::EndInfoPage(title_, page_, kMargin, kWidth, lineCount_);
  return common::CloseTrapped(reports::RptFileNo, "DrawInfoReport");
}

void ShowDrawReport() {
  if (reports::ShowReportViewerModal) reports::ShowReportViewerModal();
}

void PrintCrossReference(const std::vector<int32_t>& bibs, int32_t count,
                         const std::string& dateTime) {
  DrawInfoReport report(Res(2330), "", dateTime);
  // Entry 0 is unused, so a table of 5 entries prints at most positions 1 to 4, even when count is
  // larger.
  for (int32_t k = 1; k <= count && static_cast<size_t>(k) < bibs.size(); ++k)
    report.Line("|   " + Res(4317) + " " + common::RightAlignInt(k) + " = " + Res(1905) + " " +
                common::RightAlignInt(bibs[static_cast<size_t>(k)]) + "   |");
  if (report.Finish()) ShowDrawReport();
}

void PrintTopRacersReport(int32_t cutNow, int32_t cutAtStart, const std::string& cutPoints,
                          const std::string& dateTime) {
  const std::vector<std::string> lines = ReadWorkLines(TopRacersPath());
  DrawInfoReport report(Res(2356), Res(2357), dateTime);
  int32_t listed = 0;
  for (int32_t i = 1; i <= cutNow && static_cast<size_t>(i) <= lines.size(); ++i) {
    report.Line("");
    // The line at cutNow itself is not printed; only the blank line before it is.
    if (i == cutNow) break;
    report.Line(kEntryBlank + lines[static_cast<size_t>(i - 1)]);
    ++listed;
  }
  // Equal when the named lines covered every top position. With cutAtStart 6 and three names
  // listed, 6 differs from 4, and positions 4 and 5 each get an empty entry line.
  if (cutAtStart != listed + 1) {
    report.Line("");
    report.Line(Res(2358));
    report.Line("");
    report.Line(Res(2359) + " = " + common::TrimStr(cutPoints));
    report.Line("");
    for (int32_t position = listed + 1; position < cutAtStart; ++position) {
      report.Line("");
      report.Line(kEntryBlank + std::string(21, '_'));
    }
  }
  const bool written = report.Finish();
  // The lines are already in memory and the report is finished, so the list can go before the
  // viewer opens. It is deleted even when no report was written.
  racefile::DeleteFileQuietly(TopRacersPath());
  if (written) ShowDrawReport();
}

void PrintMatchingPointsReport(const std::string& dateTime) {
  DrawInfoReport report(Res(2360), Res(2361), dateTime);
  bool printed = false;
  std::string previousPoints;
  for (const std::string& line : ReadWorkLines(MatchingPointsPath())) {
    const std::string points = Columns(line, 1, 7);
    const std::string name = Columns(line, 8, 22);
    const std::string start = Columns(line, 30, 4);
    const std::string bib = Columns(line, 34, 4);
    // A line without a name is skipped before previousPoints changes, so it cannot split a group.
    if (common::TrimStr(name).empty()) continue;
    // Groups are told apart by the stored text, not its value, so "10" and "10.0" would stand
    // apart. The printed flag keeps the gap from appearing above the first group.
    if (printed && points != previousPoints) {
      report.Line("");
      report.Line("");
    }
    report.Line("");
    std::string text = kEntryBlank + name + points + "    " + start + " " + bib;
    // Marks a racer who already holds a start position or a bib.
    if (!common::TrimStr(start + bib).empty()) text += Res(2362) + " ";
    report.Line(text);
    previousPoints = points;
    printed = true;
  }
  if (report.Finish()) ShowDrawReport();
}

// Codes 1 and 2 show topSize, code 6 shows cut, and codes 2, 3 and 6 show the points. Any code
// outside 1..8, such as the -1 for a number out of range, gets the default text.
std::string DrawCodeLegend(int code, int32_t topSize, int32_t cut, const std::string& cutPoints) {
  const std::string points = common::TrimStr(cutPoints);
  switch (code) {
    case 1: return std::string(18, ' ') + Res(2373) + common::SignedText(topSize);
    case 2:
      return std::string(16, ' ') + Res(2374) + " " + points + " " + Res(2375) +
             common::SignedText(topSize);
    case 3: return std::string(16, ' ') + Res(2376) + " " + points;
    case 4: return std::string(18, ' ') + Res(2377);
    case 5: return std::string(18, ' ') + Res(2378);
    case 6:
      return std::string(16, ' ') + Res(2379) + " " + common::SignedText(cut) + " - " + points;
    case 7: return std::string(16, ' ') + Res(2380);
    case 8: return std::string(20, ' ') + Res(2381);
    default: return std::string(31, ' ') + Res(2371);
  }
}

void PrintComputerDrawResults(int32_t topSize, int32_t cut, const std::string& cutPoints,
                              const std::string& dateTime) {
  DrawInfoReport report(Res(2364), std::string(18, ' ') + Res(2365) + " " + Res(2110), dateTime);
  // No legend belongs to 0, so a first line with any other code prints its own.
  int previousCode = 0;
  // Never compared: points are tested only after a line of the same code 4, and that line has
  // already replaced this value.
  double previousPoints = 9999;
  for (const std::string& line : ReadWorkLines(ComputedDrawListPath())) {
    const double codeValue = common::LeadingNumber(Columns(line, 1, 3));
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. A NaN fails the test too and becomes -1.
    const int code = codeValue >= 0 && codeValue < 1000 ? static_cast<int>(codeValue) : -1;
    const double points = common::LeadingNumber(Columns(line, 26, 7));
    if (code != previousCode) {
      report.Line("");
      report.Line(DrawCodeLegend(code, topSize, cut, cutPoints));
      // A new code has just printed its blank lines and legend, so the gap between different
      // points is needed only inside a run of code 4.
      report.Line("");
    } else if (code == 4 && points != previousPoints) {
      report.Line("");
    }
    // Drops the three code columns; the size test keeps substr from starting beyond the end of a
    // shorter line.
    report.Line(std::string(14, ' ') + (line.size() > 3 ? line.substr(3) : std::string()));
    previousCode = code;
    previousPoints = points;
  }
  if (report.Finish()) ShowDrawReport();
}

}  // namespace startorder
