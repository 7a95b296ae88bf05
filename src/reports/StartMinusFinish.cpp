/*
 * Ranks the racers by the places they gained between run-1 start and finish, and writes the list
 * as report pages. ReadRows copies each record from the shared cFLD into a Row of its own, Rank
 * sorts the rows once for the finish places and once for the gains, and RacerLine lays them out.
 * RACERSMF checks that there are rows and that each has a time or status before it opens a page,
 * so a refused list leaves no report file. The page functions share RptFileNo and the line count.
 */
#include "reports/StartMinusFinish.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"

namespace rf = racefile::rf;

namespace reports {
namespace {

using racefile::cFLD;

constexpr const char* kSource = "RACERSMF";
constexpr int kWidth = 82;

std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

std::string RightIn(const std::string& text, size_t width) {
  // Cutting first keeps the subtraction below from wrapping around, since both sizes are unsigned.
  const std::string s = text.substr(0, width);
  return std::string(width - s.size(), ' ') + s;
}
// Leading blanks let numbers of the same width compare correctly as text: "  9" sorts before "
// 10", while "9" would come after "10".
std::string RightIn(int n, size_t width) { return RightIn(std::to_string(n), width); }

// One racer of the ranking.
struct Row {
  std::string rank;        // place in the ranking, or the "D" status
  std::string key;         // order of the gains and losses
  std::string difference;  // as printed
  std::string finish;      // finish place, right-aligned in 3
  std::string start;       // run-1 start position as stored
  std::string name, club;
  std::string timeOrStatus;
  std::string bib;
  bool dStatus = false;  // the time-or-status text holds a "D"
};

// Stable by the given order, as the report's sorts leave equal rows; rows move whole.
template <typename Less>
void SortRows(std::vector<Row>& rows, Less less) {
  common::DiminishingGapSort(
      static_cast<int>(rows.size()),
      [&](int i, int j) {
        // The sort counts from 1 and the vector from 0. The arguments are reversed because the
        // callback asks whether the later row belongs before the earlier one.
        return less(rows[static_cast<size_t>(j - 1)], rows[static_cast<size_t>(i - 1)]);
      },
      [&](int i, int j) {
        std::swap(rows[static_cast<size_t>(i - 1)], rows[static_cast<size_t>(j - 1)]);
      });
}

std::string Centred(const std::string& text, int width) {
  return common::CenterText(text, width, 1);
}

// The columns start at 1, 5, 11, 52, 58, 67 and 76, as in RacerLine; a column moved here has to
// move there too.
void WriteHeadings(int& lineCount) {
  std::string one(kWidth, ' ');
  one = OverlayText(one, Centred(common::GetResString(2239), 4), 1, 4);
  // The odd blank goes in front: a bib heading of four letters keeps a blank after the rank's
  // four ("RANG Doss", not "RANGDoss").
  one = OverlayText(one, " " + Centred(common::GetResString(1905), 4), 5, 5);
  one = OverlayText(one, common::GetResString(2112) + std::string(40, '-'), 11, 40);
  one = OverlayText(
      one, Centred(common::GetResString(racefile::RaceLevel == "FIS" ? 2095 : 1903), 5), 52, 5);
  one = OverlayText(one, Centred(common::GetResString(4317), 8), 58, 8);
  one = OverlayText(one, Centred(common::GetResString(4318), 8), 67, 8);
  one = OverlayText(one, Centred(common::GetResString(4317), 8), 76, 8);
  std::string two(kWidth, ' ');
  two = OverlayText(two, Centred(common::GetResString(1427), 7), 58, 8);
  two = OverlayText(two, Centred(common::GetResString(1427), 8), 67, 8);
  two = OverlayText(two, Centred("-" + common::GetResString(4318), 8), 76, 8);
  auto trimmed = [](const std::string& line) {
    const size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
  };
  WriteReportLine(RptFileNo, RptMargin, trimmed(one));
  WriteReportLine(RptFileNo, RptMargin, trimmed(two));
  WriteReportLine(RptFileNo, RptMargin, "");
  // The blank third line counts as well, so that the page check in RACERSMF sees the true number
  // of lines.
  lineCount += 3;
}

std::string RacerLine(const Row& row) {
  std::string line(kWidth, ' ');
  line = OverlayText(line, Centred(row.rank, 4), 1, 4);
  line = OverlayText(line, Centred(row.bib, 5), 5, 5);
  line = OverlayText(line, row.name.substr(0, 40), 11, 40);
  line = OverlayText(line, Centred(row.club, 5), 52, 5);
  line = OverlayText(line, Centred(row.start, 8), 58, 8);
  // A "D" row shows its status in both the finish and the difference column. The place that Rank
  // gave it is not printed.
  line = OverlayText(line, Centred(row.dStatus ? row.timeOrStatus : row.finish, 8), 67, 8);
  line = OverlayText(line, Centred(row.dStatus ? row.timeOrStatus : row.difference, 8), 76, 8);
  const size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

// The rows of the live racers in start order; false when a racer has neither total time
// nor status (the race is not calculated).
bool ReadRows(std::vector<Row>& rows) {
  const std::string path = racefile::RaceFilePath("RCR");
  // Leaves the record numbers in SortRecNo and their count in RacerCount; the loop below reads the
  // records again in that order.
  racefile::LoadSortedRacers(path, rf::Run1Start, "SORT", "A", {}, -1.0f);
  common::FileNumberGuard file(common::GetFreeFile());
  racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
  for (int i = 1; i <= racefile::RacerCount; ++i) {
    racefile::RacerRec.SetBytes(
        common::GetRecord(file.get(), racefile::SortRecNo[static_cast<size_t>(i)]));
    racefile::UnpackRacerRecord();
    Row row;
    row.start = Field(rf::Run1Start);
    row.name = Field(rf::Name);
    // Holds the nation at level "FIS", matching the heading chosen in WriteHeadings.
    row.club = racefile::RaceLevel == "FIS" ? Field(rf::Nation) : Field(rf::Club);
    // The last text filled wins: a run-1 status replaces the total time, and a run-2 status
    // replaces both.
    row.timeOrStatus = Field(rf::TotalTime);
    if (!common::TrimStr(Field(rf::Run1Status)).empty()) row.timeOrStatus = Field(rf::Run1Status);
    if (!common::TrimStr(Field(rf::Run2Status)).empty()) row.timeOrStatus = Field(rf::Run2Status);
    row.bib = Field(rf::Bib);
    row.finish = row.difference = row.key = "   ";
    // One such racer ends the whole list, because the finish places of the others could not be
    // relied on.
    if (common::TrimStr(row.timeOrStatus).empty()) return false;
    row.dStatus = row.timeOrStatus.find('D') != std::string::npos;
    rows.push_back(row);
  }
  return true;
}

// Finish places, then the ranking: gains, no change, losses, then the "D" rows by start.
void Rank(std::vector<Row>& rows) {
  // Times compare as text. A status beginning with "D" sorts after texts beginning with a blank or
  // digit, so such rows take the last places and do not shift the timed racers. Of two equal times
  // the higher start text comes first.
  SortRows(rows, [](const Row& a, const Row& b) {
    if (a.timeOrStatus != b.timeOrStatus) return a.timeOrStatus < b.timeOrStatus;
    return a.start > b.start;
  });
  const int n = static_cast<int>(rows.size());
  for (int p = 1; p <= n; ++p) {
    Row& row = rows[static_cast<size_t>(p - 1)];
    row.finish = RightIn(p, 3);
    // Positive for places gained: start 12 and finish 5 give 7, printed "+   7". Start 3 and
    // finish 8 give -5, printed "-   5"; with 30 rows that loss has the key " - 25" and a loss of
    // one " - 29". Keys sort descending, so "+" comes before the blank that leads a loss, and the
    // smaller loss before the larger.
    const int d = static_cast<int>(common::LeadingNumber(common::TrimStr(row.start))) - p;
    // A loss keys on n - |d|, so the smallest loss sorts first among the losses.
    row.key = d >= 0 ? "+" + RightIn(d, 4) : " -" + RightIn(n + d, 3);
    row.difference = d >= 0 ? "+" + RightIn(d, 4) : "- " + RightIn(-d, 3);
    // One shared key makes the "D" rows equal, so their start position decides.
    if (row.dStatus) row.key = " -  0";
  }
  // The "D" rows after every other, whatever their key.
  SortRows(rows, [](const Row& a, const Row& b) {
    // Equal gains put the higher start first: from 20 to 10 stands above from 15 to 5. Among the
    // "D" rows the lower start comes first.
    if (a.dStatus != b.dStatus) return !a.dStatus;
    if (a.key != b.key) return a.key > b.key;
    return a.dStatus ? a.start < b.start : a.start > b.start;
  });
  for (int r = 1; r <= n; ++r) {
    Row& row = rows[static_cast<size_t>(r - 1)];
    // Set only after the second sort, since the rank is the place in the final list and not the
    // finish place.
    row.rank = row.dStatus ? row.timeOrStatus : RightIn(r, 3);
  }
}

}  // namespace

// The result becomes true once the last page has ended, and false again if closing the report file
// fails.
bool RACERSMF() {
  RptPageLen = RptFirstPageLen;
  RptWidth = kWidth;
  RptMargin = 5;
  RptId = kSource;
  bool result = false;
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    racefile::SetFieldLabels("RCR");
    common::LoadMessageTable();
  });
  // Empties the shared sort arrays; each return below calls it first.
  auto release = [] {
    racefile::SortRecNo.clear();
    racefile::SortValue.clear();
    racefile::SortKey.clear();
  };

  std::vector<Row> rows;
  bool calculated = true;
  racefile::RacerCount = 0;
  if (!common::TrapErrors(kSource, [&] { calculated = ReadRows(rows); })) {
    release();
    return false;
  }
  if (!calculated) {
    common::QueryBox(common::GetResString(1021), common::GetResString(1102), "",
                     common::GetResString(1082));
    release();
    return false;
  }
  if (rows.empty()) {
    common::ShowMsgNo(3);
    release();
    return false;
  }
  Rank(rows);

  const std::string title = common::GetResString(1426);
  int page = 1;
  int lineCount = 0;
  // Starts as not started, so an error trapped inside StartReportPage skips the rows; 0 means that
  // the page is open.
  int started = 1;
  // Cleared so that the end of the function can tell whether a report file was opened.
  RptFileNo = 0;
  common::TrapErrors(kSource, [&] {
    started = StartReportPage(title, page, RptMargin, RptWidth, lineCount);
    if (started == 0) WriteHeadings(lineCount);
  });
  if (started == 0) {
    common::ProgressGuard progress(0, static_cast<int>(rows.size()), 1148, "None");
    for (const Row& row : rows) {
      common::TrapErrors(kSource, [&] {
        // Checked before a row is written, not after, so a last row that just fills the page does
        // not start an empty one.
        if (lineCount >= RptNextPageLen) {
          EndReportPage(RptId, page, RptMargin, RptWidth, lineCount);
          StartReportPage(title, page, RptMargin, RptWidth, lineCount);
          WriteHeadings(lineCount);
        }
        WriteReportLine(RptFileNo, RptMargin, RacerLine(row));
        ++lineCount;
        common::StepProgress();
      });
    }
    common::TrapErrors(kSource, [&] {
      EndReportPage(RptId, page, RptMargin, RptWidth, lineCount);
      result = true;
    });
  }
  if (RptFileNo != 0 && common::IsFileOpen(RptFileNo)) {
    // An unfinished report is discarded rather than left behind as if complete.
    if (!result) common::DiscardFile(RptFileNo);
    else if (!common::CloseTrapped(RptFileNo, kSource)) result = false;
  }
  release();
  return result;
}

}  // namespace reports
