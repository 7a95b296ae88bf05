/*
 * Prints the run-2 start list as a paged report with a compressed copy (RC2), and runs the command
 * that asks for its options and shows it. StartList2Report sets the shared report flags, asks the
 * order questions and calls RACESTR2, which takes the order from ComputeRun2Order and passes the
 * racers one by one to Run2Writer. A racer travels through shared state: its record goes into
 * RacerRec, is unpacked into cFLD and is read from there, so unpacking must come before Racer.
 * results::RptCancel tells the command whether there is a list to show.
 */
#include "startorder/StartList2.h"

#include <string>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortKeys.h"
#include "reports/SortOptions.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"
#include "startorder/Run2Order.h"
#include "startorder/StartListLayout.h"

namespace startorder {

namespace {

using racefile::cFLD;
namespace rf = racefile::rf;
using reports::RptFileNo;
using reports::RptMargin;
using reports::RptPageLen;
using reports::RptWidth;

constexpr const char* kSource = "RACESTR2";
constexpr int kRowWidth = 106;

std::string Res(int number) { return common::GetResString(number); }
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }
double Value(int number) { return common::LeadingNumber(common::TrimStr(Field(number))); }

bool League() { return racefile::RaceLevel == "LGR"; }

// Keeps the end of a text that is too long and pads a short one on the left, so the result is
// exactly width characters: "AB" in 5 becomes three spaces and "AB", "ABCDEFG" in 5 becomes
// "CDEFG".
std::string LastIn(const std::string& text, size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

void ReleaseTables() {
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
  Run2GroupKeys.clear();
}

// Writes the racer lines of one run of the list; previousTime carries the run-1 time of
// the racer printed before.
struct Run2Writer {
  StartListColumns columns;
  CompressedList compressed{kRowWidth, 3, 1};
  std::string title;
  int page = 1;
  int lineCount = 0;
  bool stopped = false;
  double previousTime = 0;
  std::string heading1, heading2;
  std::string previousGroup;  // group key of the ordered racer printed before

  void Headings() { WriteStartListHeadings(page, heading1, heading2, lineCount); }

  // Runs before a line is written, so a full page is ended only when something is still to follow.
  // Callers must test stopped afterwards, because no new page is open once it is set.
  void BreakPageWhenFull() {
    if (lineCount < RptPageLen) return;
    reports::EndReportPage(reports::RptId, page, RptMargin, RptWidth, lineCount);
    if (reports::StartReportPage(title, page, RptMargin, RptWidth, lineCount) != 0) {
      stopped = true;
      return;
    }
    Headings();
  }

  // The racer in cFLD: its line and compressed entry.
  void Racer() {
    std::string startText = common::RightAlignInt(static_cast<int>(Value(rf::Run2Start)));
    const std::string timeText = common::TrimStr(Field(rf::Run1Time));
    const double time = common::LeadingNumber(timeText);
    // Outside league races a racer with the same run-1 time as the one printed before gets a blank
    // start number: of two racers in a row with 62.15, only the first shows it. The zero test
    // comes second so that the status replaces that blank when several zero times follow each
    // other.
    if (!League() && !timeText.empty() && common::IsNumericText(timeText, false, false)) {
      if (time == previousTime) startText = " ";
      if (time == 0) startText = common::TrimStr(Field(rf::Run1Status));
    }
    previousTime = time;
    std::string run1 = common::FormatMinSec(time, 2);
    // Compares the formatted text, not the number. Without appended non-finishers a zero time
    // stays in the list as 0:00.00.
    if (Run2AppendNonFinishers && run1 == "0:00.00") run1 = "  " + Field(rf::Run1Status) + "  ";
    reports::WriteReportLine(RptFileNo, RptMargin, StartListRacerLine(columns, startText, run1));
    ++lineCount;

    // The fields are placed relative to e with one free column between them: start at 0 to 2, bib
    // at 4 to 6, name at 8 to 35, nation or club at 37 to 41, time at 43 to 49. Widening one means
    // moving those after it.
    const int e = compressed.EntryColumn();
    compressed.Put(startText, e, 3);
    compressed.Put(common::RightAlignInt(static_cast<int>(Value(rf::Bib))), e + 4, 3);
    compressed.Put(Field(rf::Name), e + 8, 28);
    compressed.Put(racefile::RaceLevel == "FIS"
                       ? common::CenterText(common::TrimStr(Field(rf::Nation)), 5, 1)
                       : LastIn(Field(rf::Club), 5),
                   e + 37, 5);
    compressed.Put(LastIn(run1, 7), e + 43, 7);
    compressed.Next();
  }
  // The i-th racer of the order, after an empty line at a change of group; racers beyond
  // the jury's cut are not printed.
  void OrderedRacer(int file, int32_t i) {
    BreakPageWhenFull();
    if (stopped) return;
    racefile::RacerRec.SetBytes(
        common::GetRecord(file, racefile::SortRecNo.at(static_cast<size_t>(i))));
    racefile::UnpackRacerRecord();
    // i is the 1-based place in the order, so with Run2Cut at 30 racer 30 is printed and racer 31
    // is not. Returning here also keeps a cut racer from causing an empty group line.
    if (Run2JuryCut && i > Run2Cut) return;
    const std::string group = Run2GroupKeys.at(static_cast<size_t>(i));
    // The blank test keeps the empty line away from the first racer. The empty line counts towards
    // the page length, hence the second page check before the racer's own line.
    if (group != previousGroup && !common::TrimStr(previousGroup).empty()) {
      reports::WriteReportLine(RptFileNo, RptMargin, "");
      ++lineCount;
      BreakPageWhenFull();
      if (stopped) return;
    }
    previousGroup = group;
    Racer();
  }

  // The racers of the scratch file, by bib, after the ordered ones.
  void NonFinishers(const std::string& scratchPath) {
    if (common::FileExists(scratchPath) != 1) return;
    // From here SortRecNo and RacerCount describe the scratch file instead of the run-2 order, so
    // the ordered racers must all be printed before this call.
    racefile::LoadSortedRacers(scratchPath, rf::Bib, "SORT", "A", {}, -1.0f);
    common::FileNumberGuard scratch(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(scratch.get(), scratchPath, racefile::kRacerRecordLength);
    for (int32_t i = 1; i <= racefile::RacerCount && !stopped; ++i) {
      BreakPageWhenFull();
      if (stopped) return;
      racefile::RacerRec.SetBytes(
          common::GetRecord(scratch.get(), racefile::SortRecNo.at(static_cast<size_t>(i))));
      racefile::UnpackRacerRecord();
      Racer();
    }
  }

  // The last page ends and the compressed list is written.
  void Finish(const std::string& compressedHeading) {
    reports::EndReportPage(reports::RptId, page, RptMargin, RptWidth, lineCount);
    common::CloseChecked(RptFileNo);
    const std::string date = CompressedTitleDate();
    compressed.Write(racefile::RaceFilePath("RC2"), compressedHeading, "", [&](int p, int count) {
      return date + " - " + Res(2265) + " - " + Res(2255) + " " + std::to_string(p) + " " +
             Res(2263) + " " + std::to_string(count);
    });
  }
};

// The racer file opened and page 1 with its header block (not in league races); false
// when the run ends.
bool StartFirstPage(Run2Writer& writer, common::FileNumberGuard& racerFile,
                    const std::string& path) {
  // Starts as failed, so only a page that really opened counts as started. headerWritten starts as
  // true because league races leave the block below without writing a header.
  int started = 1;
  bool headerWritten = true;
  writer.title = Res(2165);
  // Centres the list: a kStartListWidth 8 more than RptWidth gives margin 5, and one that is
  // smaller gives 1.
  RptMargin = std::max((kStartListWidth - RptWidth) / 2 + 1, 1);
  racefile::TdCandidateLine = racefile::LoadJuryOptions().tdCandidate;
  common::TrapErrors(kSource, [&] {
    racerFile.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
    started = reports::StartReportPage(writer.title, 1, RptMargin, RptWidth, writer.lineCount);
    if (started != 0 || League()) return;
    headerWritten = WriteStartListHeader(RunHeading::kBothRuns, true, writer.lineCount);
  });
  if (started != 0 || !headerWritten) {
    // The report file is discarded only if its page was started and the header then failed.
    if (started == 0) common::DiscardFile(RptFileNo);
    return false;
  }
  return true;
}

}  // namespace

void RACESTR2() {
  RptPageLen = reports::RptFirstPageLen;
  if (League() || racefile::RaceDiscipline == "SX") RptPageLen = reports::RptNextPageLen;
  Run2Writer writer;
  writer.columns = SizeStartList(false, false, true);
  const std::string compressedHeading = CompressedHeading();
  results::RptCancel = false;
  // Old lists go first, so the later test for RC2 can't find one from an earlier run.
  racefile::DeleteRaceFiles("RN2,RC2,TRN");
  common::TrapErrors(kSource, [] {
    common::LoadMessageTable();
    racefile::DefineRecordFields("RCR");
  });
  reports::RptId = "RACESTR2";

  // This exit leaves RptCancel as ComputeRun2Order left it, and the command goes on to the viewer
  // unless that flag is set.
  if (!ComputeRun2Order()) {
    ReleaseTables();
    return;
  }
  const int32_t ordered = racefile::RacerCount;
  const std::string path = racefile::RaceFilePath("RCR");
  const std::string scratchPath = racefile::RaceFilePath("DNF");
  // Shared by the exits after the order is computed: it flags the cancel for the command, removes
  // the scratch file and empties the tables.
  auto cancel = [&] {
    results::RptCancel = true;
    racefile::DeleteFileQuietly(scratchPath);
    common::ErrState = 0;
    ReleaseTables();
  };

  common::FileNumberGuard racerFile;
  if (!StartFirstPage(writer, racerFile, path)) return cancel();
  writer.heading1 = StartListHeading1(writer.columns);
  writer.heading2 = StartListHeading2(writer.columns);
  common::TrapErrors(kSource, [&] { writer.Headings(); });
  {
    common::ProgressGuard progress(0, ordered, 1148, "None");
    for (int32_t i = 1; i <= ordered && !writer.stopped; ++i) {
      common::TrapErrors(kSource, [&] { writer.OrderedRacer(racerFile.get(), i); });
      common::StepProgress();
    }
  }
  if (writer.stopped) return cancel();
  if (Run2AppendNonFinishers && !League() && racefile::RaceDiscipline != "SX") {
    common::TrapErrors(kSource, [&] { writer.NonFinishers(scratchPath); });
    if (writer.stopped) return cancel();
  }
  // The scratch file goes even when its racers were not printed; NonFinishers has closed it by
  // now.
  racefile::DeleteFileQuietly(scratchPath);
  common::ErrState = 0;
  common::TrapErrors(kSource, [&] { writer.Finish(compressedHeading); });
  racerFile.reset(0);
  ReleaseTables();
}

void StartList2Report(const std::function<void()>& hideCaller,
                      const std::function<void()>& backToMenu) {
  using namespace reports;
  if (hideCaller) hideCaller();
  RptWidth = 72;
  RptMargin = 1;
  RptActive = true;
  // Each early exit of the command goes through here, so RptActive is cleared before the menu
  // returns.
  auto leave = [&] {
    RptActive = false;
    if (backToMenu) backToMenu();
  };
  RptIncNation = RptIncClub = RptIncCategory = RptIncGroup = RptIncBirthYear = true;
  RptIncZeroCards = false;
  Run2JuryCut = false;
  RptOfferZeroCards = true;
  RptOfferBlankNoPoints = false;
  SrtOfferName = true;
  SrtOfferPoints = SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = true;

  std::string letters = ReadIncludeOptions();
  platform::SaveSetting(common::kProgramTitle, "OptRpt", "Options", letters);
  // Captures letters by reference, so the same test works on the options read again after the
  // dialog.
  auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  // In this first pass a stored letter switches its column flag off, so a flag still true marks a
  // column not yet chosen. Stored "NC" leaves three flags true and the dialog appears; "NCDGB"
  // leaves none and it is skipped.
  if (has('N')) RptIncNation = false;
  if (has('C')) RptIncClub = false;
  if (has('D')) RptIncCategory = false;
  if (has('G')) RptIncGroup = false;
  if (has('B')) RptIncBirthYear = false;
  if (has('Z')) RptIncZeroCards = false;
  if (RptIncNation || RptIncClub || RptIncCategory || RptIncGroup || RptIncBirthYear) {
    ShowReportOptions();
    if (results::RptCancel) return leave();
  }
  // Read again because the dialog may have changed the stored options. This pass works the other
  // way round: a letter switches its column on, and a missing letter leaves the flag as it is.
  letters = ReadIncludeOptions();
  if (has('N')) RptIncNation = true;
  if (has('C')) RptIncClub = true;
  if (has('D')) RptIncCategory = true;
  if (has('G')) RptIncGroup = true;
  if (has('B')) RptIncBirthYear = true;
  if (has('Z')) RptIncZeroCards = true;
  if (has('Y')) RptIncGender = true;

  if (!AskRun2OrderQuestions()) {
    racefile::DeleteRaceFiles("RN2");
    return leave();
  }
  RACESTR2();
  if (results::RptCancel) {
    racefile::DeleteRaceFiles("RN2");
    return leave();
  }
  // RptPath moves to the compressed list only if the operator agrees and RC2 exists; otherwise the
  // viewer gets the path already set.
  if (common::QueryBox(Res(2160), Res(1100), Res(2142)) == 1 &&
      common::FileExists(racefile::RaceFilePath("RC2")) > 0)
    RptPath = racefile::RaceFilePath("RC2");
  common::ErrState = 0;
  RptActive = false;
  if (ShowReportViewer) ShowReportViewer();
}

}  // namespace startorder
