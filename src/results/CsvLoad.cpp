/*
 * Loads run times from a comma-separated file whose bib, time and status columns the operator has
 * described. LoadCsvRunTimes gets the column numbers through ShowCsvDescription, reads and checks
 * the whole file, and then hands the lines one by one to a RunTimeLoad. Problems that concern the
 * file as a whole end the load before the racer file is prepared. Later, a bad line brings a
 * notice, and the operator's answer decides whether the load goes on.
 */
#include "results/CsvLoad.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "results/RunTimeLines.h"
#include "results/RunTimeLoad.h"
#include "session/CalcState.h"

namespace results {

std::string FieldBib, FieldTime, FieldStat;
bool DialogCancelled = false;
std::function<void()> ShowCsvDescription;

namespace {

std::string Res(int number) { return common::GetResString(number); }

// The kind of file that messages name.
const char* const kKind = "CSV";

// Column numbers are kept as text and count from 1; text such as "3" becomes 3.
int Column(const std::string& text) {
  return static_cast<int>(std::lround(common::LeadingNumber(text)));
}

bool IsBlank(const std::string& text) { return common::TrimStr(text).empty(); }

int BadLineReason(LineVerdict verdict) {
  switch (verdict) {
    case LineVerdict::BadTime: return 1419;
    case LineVerdict::BadStatus: return kTextBadRunStatus;
    case LineVerdict::TooManyFields: return kTextTextAfterLastField;
    default: return 1392;
  }
}

}  // namespace

// The trimmed values are stored before they are checked, so they remain after a refusal. An empty
// field or a number below 1 is refused, with one message for the first bad field.
bool ConfirmCsvDescription(const std::string& bib, const std::string& time,
                           const std::string& status) {
  FieldBib = common::TrimStr(bib);
  FieldTime = common::TrimStr(time);
  FieldStat = common::TrimStr(status);
  for (const std::string* f : {&FieldBib, &FieldTime, &FieldStat}) {
    if (f->empty() || common::LeadingNumber(*f) < 1) {
      common::QueryBox(Res(1413), Res(1100), "", common::CapOkay);
      return false;
    }
  }
  return true;
}

void ResetCsvLoadState() {
  FieldBib.clear();
  FieldTime.clear();
  FieldStat.clear();
  DialogCancelled = false;
  ShowCsvDescription = nullptr;
}

void LoadCsvRunTimes() {
  FieldBib.clear();
  FieldTime.clear();
  FieldStat.clear();
  // Starts as cancelled so that the load ends quietly when no description window is installed;
  // with one, the flag is cleared first and the window may set it.
  DialogCancelled = true;
  if (ShowCsvDescription) {
    DialogCancelled = false;
    ShowCsvDescription();
  }
  if (DialogCancelled) return;
  const int bibColumn = Column(FieldBib), timeColumn = Column(FieldTime),
            statusColumn = Column(FieldStat);

  const std::string filter = Res(3568) + " (*.txt, *.csv)|" + AnyCasePattern("*.txt") + ";" +
                             AnyCasePattern("*.csv") + "|" + Res(3563) + " (*.*)|*.*";
  const std::string path = RunTimeLoad::ChooseRunTimeFile(Res(3569), filter, 43, kKind);
  if (path.empty()) return;
  RunTimeLoad load(LoadFormat::DescribedFile);
  std::vector<std::string> lines;
  if (!load.ReadLines(path, lines)) return;

  // The field count of the file is that of its first non-blank line.
  int counted = 0;
  std::string firstLine;
  for (const std::string& line : lines) {
    if (IsBlank(line)) continue;
    if (counted++ == 0) firstLine = line;
  }
  if (counted == 0) {
    RunTimeLoad::ShowEmptyFile(kKind, path);
    return;
  }
  // Fields are commas plus one: a first line "12,45.30," has two commas and so three fields. A
  // status column of 4 would then be refused.
  const int fields = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), ',')) + 1;
  for (const int column : {bibColumn, timeColumn, statusColumn}) {
    if (column > fields) {
      common::QueryBox(Res(1414), Res(1100), "", common::CapOkay);
      return;
    }
  }
  // Every line read once; a bib that two lines give ends the load before any question.
  std::vector<RunTimeLine> read;
  std::vector<std::pair<std::string, int>> taken;
  read.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    read.push_back(ReadCsvLine(lines[i], bibColumn, timeColumn, statusColumn, fields));
    if (read.back().verdict == LineVerdict::Take)
      taken.emplace_back(read.back().bib, static_cast<int>(i) + 1);
  }
  if (!load.CheckEachBibOnce(taken)) return;
  // The order matters: each step runs only if the one before it succeeded, so a cancelled run
  // question leaves the racer file unprepared.
  if (!load.AskRun() || !load.CheckStartLists() || !load.PrepareRacerFile()) return;

  common::ProgressGuard progress(0, counted, 1415, path);
  bool firstTaken = true;  // the first non-blank line may be a heading
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    const int lineNumber = static_cast<int>(i) + 1;
    const RunTimeLine& r = read[i];
    // Only the first non-blank line can be a heading. If its bib is not a number, as in
    // "Bib,Time,Status", it is passed over without a notice; the same text further down is
    // reported.
    const bool heading = firstTaken && !IsBlank(text);
    if (!IsBlank(text)) firstTaken = false;
    if (r.verdict == LineVerdict::Skip) continue;
    common::StepProgress();
    if (r.verdict == LineVerdict::BadBib) {
      if (heading && !r.bibIsNumber) continue;
      if (!load.BadLineNotice(Res(1416), lineNumber, text)) return;
      continue;
    }
    if (r.verdict != LineVerdict::Take) {
      if (!load.BadLineNotice(Res(BadLineReason(r.verdict)), lineNumber, text)) return;
      continue;
    }
    // A zero time with no status carries no result. In run 1 the operator is asked whether to skip
    // the line or stop; in another run it goes on to HandleLine, but without the notice for a bib
    // not on file.
    const bool nothing = r.time == "000.00" && IsBlank(r.status);
    if (load.Run() == 1 && nothing) {
      std::string prompt = Res(1417);
      // The five characters of the placeholder give way to the bib; a text without it is shown
      // unchanged.
      if (const size_t at = prompt.find("XbbbX"); at != std::string::npos)
        prompt.replace(at, 5, LineExcerpt(r.bib));
      if (!load.SkipOrExit(prompt)) return;
      continue;
    }
    LoadLine line;
    line.bib = r.bib;
    line.time = r.time;
    line.status = r.status;
    line.noticeNotOnFile = !nothing;
    // A false result ends the load here, without Finish.
    if (!load.HandleLine(line)) return;
  }
  load.Finish();
}

}  // namespace results
