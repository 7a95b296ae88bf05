/*
 * Tallies racers per start position and bibs per position in one pass, then walks positions 1 to n
 * and reports gaps and doubles. Racers with values out of range are set aside as text in the first
 * pass, because the report is opened only after the counting. The racer file must already be open;
 * RacerRec, cFLD and DrawBibs are overwritten.
 */
#include "startorder/BibCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "session/EntryModes.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"

namespace startorder {

namespace rf = racefile::rf;

namespace {

constexpr int kMaxBib = 999;

std::string Res(int number) { return common::GetResString(number); }

// The whole number of a bib or start-position text (rounded half to even; blank is 0).
double WholeValue(const std::string& text) { return std::nearbyint(common::LeadingNumber(text)); }

std::string NumberText(double value) {
  // Values out of range end up here too, so numbers too large for an int are printed as doubles
  // instead of being cast.
  if (std::fabs(value) < 1e9) return common::RightAlignInt(static_cast<int>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Restores the caller's report id on every way out.
struct ReportIdGuard {
  std::string saved = reports::RptId;
  ~ReportIdGuard() { reports::RptId = saved; }
};

}  // namespace

int CheckBibsAndStartPositions() {
  const int32_t n = std::max<int32_t>(racefile::RacerCount, 0);
  const bool bySortedList = entry::RunTimeMode || reports::RptId.rfind("RACESTR1", 0) == 0;
  const std::vector<int32_t>& list = bySortedList ? racefile::SortRecNo : racers::RacerRecNos;
  // The highest accepted position is n + 10, so 20 racers need 31 entries, 0 to 30.
  const size_t tableSize = static_cast<size_t>(n) + 11;
  std::vector<int32_t> positionCount(tableSize, 0);
  DrawBibs.assign(tableSize, 0);
  const std::string dateTime = DrawDateTimeLine();

  std::vector<std::string> outOfRange;
  int32_t highestBib = 0;
  for (int32_t i = 1; i <= n; ++i) {
    if (static_cast<size_t>(i) >= list.size()) common::ThrowSubscriptOutOfRange();
    racefile::RacerRec.SetBytes(
        common::GetRecord(racefile::RacerFileNo, list[static_cast<size_t>(i)]));
    racefile::UnpackRacerRecord();
    if (racefile::RacerRec.IsDeleted()) continue;
    const double position = WholeValue(racefile::cFLD[rf::Run1Start][1]);
    const double bib = WholeValue(racefile::cFLD[rf::Bib][1]);
    // Tested while still doubles, so the casts and table indexes below cannot go out of range.
    if (position < 0 || position > n + 10 || bib < 0 || bib > kMaxBib) {
      outOfRange.push_back(Res(2257) + " " + NumberText(position) + " .. " + Res(2259) + " " +
                           NumberText(bib) + " " + Res(2296));
      continue;
    }
    const auto p = static_cast<size_t>(position);
    ++positionCount[p];
    // When two racers share a position, the later one in the list replaces the bib, so the table
    // keeps one bib per position.
    DrawBibs[p] = static_cast<int32_t>(bib);
    highestBib = std::max(highestBib, static_cast<int32_t>(bib));
  }
  std::vector<int32_t> bibCount(static_cast<size_t>(highestBib) + 11, 0);
  // Counts from the table, not from the racers, so a bib counts once for each position that shows
  // it.
  for (int32_t p = 1; p <= n; ++p)
    ++bibCount[static_cast<size_t>(DrawBibs[static_cast<size_t>(p)])];

  common::ProgressGuard progress(0, n, 1398, "None");
  // Must copy the id before the next line changes it.
  ReportIdGuard reportId;
  reports::RptId = "RACERBIB";
  DrawInfoReport report(Res(2256), "", dateTime);
  for (const std::string& line : outOfRange) report.Line(line);
  for (int32_t p = 1; p <= n; ++p) {
    common::StepProgress();
    const size_t at = static_cast<size_t>(p);
    const std::string start = Res(2257) + " " + common::RightAlignInt(p);
    const std::string bib = Res(2259) + " " + common::RightAlignInt(DrawBibs[at]);
    if (positionCount[at] == 0) {
      report.Line(start + " " + Res(2258));
      // An empty position has no bib to compare, so the checks for doubles are passed over.
      continue;
    }
    // Both tests can hold for one position, which then gets two lines.
    if (bibCount[static_cast<size_t>(DrawBibs[at])] > 1)
      report.Line(start + " .. " + bib + " " + Res(2260));
    if (positionCount[at] > 1) report.Line(start + " " + Res(2260) + " .. " + bib);
  }
  return report.Finish() ? 1 : 0;
}

}  // namespace startorder
