/*
 * Carries run times from a text file into the racer file, one line per racer, working on a copy
 * that Finish puts in place. The calls build on each other: AskRun sets the run that
 * CheckStartLists tests, PrepareRacerFile opens the copy and builds the bib table, HandleLine
 * takes each line, and Finish closes the load. A racer travels from the record buffer into the
 * shared field table cFLD, is changed there through Value, and is packed back. A step that returns
 * false after the copy is open has already abandoned the load, so a caller just stops.
 */
#include "results/RunTimeLoad.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/DisciplineChange.h"
#include "points/ParaFactorText.h"
#include "points/PointsReports.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "reports/InfoReport.h"
#include "reports/ReportState.h"
#include "results/BibTable.h"
#include "results/RunStatusCodes.h"
#include "results/RunTimeLines.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace results {

namespace fs = std::filesystem;
using racefile::cFLD;

namespace {

const char* const kSource = "LoadRunTimes";
// ReportMissingTimes compares this untrimmed with a time field, so its width of six is part of the
// test for a missing time.
const char* const kBlankTime = "      ";
constexpr int kTextBibTwice = 9730, kTextUnreadableEncoding = 9731;

std::string Res(int number) { return common::GetResString(number); }
// Gives a reference into the shared field table, so assigning to it changes the current racer. The
// next unpacked record replaces the contents.
std::string& Value(int field) { return cFLD[static_cast<size_t>(field)][1]; }
std::string Trimmed(int field) { return common::TrimStr(Value(field)); }

// "( BIB # 12 )" after a text, as the loaders' notices name a racer.
std::string BibNote(const std::string& bib) {
  return " ( " + Res(4427) + " " + common::TrimStr(bib) + " )";
}

// A notice whose one button is "&Okay".
void Notice(const std::string& text) { common::QueryBox(text, Res(1101), "", common::CapOkay); }

// The search goes on behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, or the loop would match without
// end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& by) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
  return text;
}

}  // namespace

// Characters whose upper and lower case are equal pass through unchanged, so "*.srs" gives
// "*.[Ss][Rr][Ss]" and the wildcard and the dot keep their meaning.
std::string AnyCasePattern(const std::string& name) {
  std::string out;
  for (const char c : name) {
    const char up = common::UCaseChar(c), low = common::LCaseChar(c);
    if (up == low) out += c;
    else out += std::string("[") + up + low + "]";
  }
  return out;
}

RunTimeLoad::~RunTimeLoad() { Abandon(); }

std::string RunTimeLoad::ChooseRunTimeFile(const std::string& title, const std::string& filter,
                                           int cancelMessage, const std::string& emptyKind) {
  const std::string path = shell::ChooseFileLastPath(title, "Last Path", filter, 1);
  if (path.empty()) {
    common::ShowMsgNo(cancelMessage);
    return "";
  }
  if (common::FileExists(path) == -1) {
    if (emptyKind.empty()) common::ShowMsgNo(59);
    else ShowEmptyFile(emptyKind, path);
    return "";
  }
  return path;
}

void RunTimeLoad::ShowEmptyFile(const std::string& kind, const std::string& path) {
  common::ShowMsgNo(0, ReplaceAll(Res(1297), "XnnnX", kind) + shell::NewLine +
                           LineExcerpt(racefile::FileNameOf(path)));
}

bool RunTimeLoad::ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!Trap([&] { bytes = racefile::ReadWholeFile(path); })) return false;
  // The encoding is judged on the raw bytes, before the byte-order mark is dropped and the text is
  // split, since both of those steps take the content as single-byte or UTF-8 text.
  if (const std::string encoding = UnreadableEncoding(bytes); !encoding.empty()) {
    // Read byte by byte, its first letter would pass for a gender and its zeros for text.
    common::ShowMsgNo(0, ReplaceAll(Res(kTextUnreadableEncoding), "XnnnX", encoding) +
                             shell::NewLine + LineExcerpt(racefile::FileNameOf(path)));
    Abandon();
    return false;
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  lines = common::SplitLines(bytes);
  return true;
}

bool RunTimeLoad::CheckEachBibOnce(const std::vector<std::pair<std::string, int>>& bibs) {
  const RepeatedBib twice = FindRepeatedBib(bibs);
  // Bib 0 can stand for "no repeat" because the bibs handed over are 1 to 999.
  if (twice.bib == 0) return true;
  std::string text = ReplaceAll(Res(kTextBibTwice), "XbbbX", std::to_string(twice.bib));
  text = ReplaceAll(text, "XnnnX", std::to_string(twice.firstLine));
  common::ShowMsgNo(0, ReplaceAll(text, "XmmmX", std::to_string(twice.secondLine)));
  Abandon();
  return false;
}

// Joins the error dialog to the end of the load: when the step is given up, the copy is already
// gone on return, and callers need no cleanup of their own.
bool RunTimeLoad::Trap(const std::function<void()>& step) {
  if (common::TrapErrors(kSource, step)) return true;
  Abandon();
  return false;
}

bool RunTimeLoad::AskRun() {
  const int answer = common::QueryBox(Res(2401), Res(1100), Res(4432), Res(4431));
  if (answer == 0) return false;
  // The first button carries text 4432, the label of run 2, so answer 1 means run 2 and the other
  // button run 1.
  run_ = answer == 1 ? 2 : 1;
  return true;
}

// Run 1 needs the RN1 lists; run 2 needs RN1 and RN2. When just RN2 is missing, disciplines "D"
// and "SG" may go on as a training run if the operator agrees. It relies on run_, so AskRun comes
// first.
bool RunTimeLoad::CheckStartLists() {
  if (run_ == 1) {
    if (racefile::AllRaceFilesExist("RN1")) return true;
    common::ShowMsgNo(57);
    return false;
  }
  if (!racefile::AllRaceFilesExist("RN1")) {
    common::ShowMsgNo(67);
    return false;
  }
  if (racefile::AllRaceFilesExist("RN2")) return true;
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  if (discipline == "D" || discipline == "SG") {
    if (common::QueryBox(Res(2021), Res(1100), common::CapYes, common::CapNo) == 1) {
      entry::TrainingRun2Mode = true;
      return true;
    }
  }
  common::ShowMsgNo(54);
  return false;
}

// The order matters: the fields are defined before records are read, the copy is filled before it
// is sorted, and the bib table is built from the same copy that is then opened, so its record
// numbers fit the records HandleLine reads.
bool RunTimeLoad::PrepareRacerFile() {
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  racerPath_ = racefile::RaceFilePath("RCR");
  workPath_.clear();
  racersUpdated_ = 0;
  lineState_ = kLineHandled;
  overwriteConfirmed_ = false;
  if (!Trap([&] {
        work_.reset();
        // The new copy stays in a local variable until it is completely filled. If the copying
        // throws, work_ is still empty and no half-filled copy can be taken for the load's own.
        auto work = std::make_unique<common::WorkCopy>(racerPath_);
        std::error_code ec;
        if (fs::exists(common::NativePath(racerPath_), ec)) {
          // Copied into the held copy itself (truncated, not replaced), so the hold stays on it.
          fs::copy_file(common::NativePath(racerPath_), common::NativePath(work->Path()),
                        fs::copy_options::overwrite_existing, ec);
          // A copy cut short by a full disk stays no work copy.
          if (ec) throw common::RunError(common::kErrPathFileAccess, ec.message());
        }
        workPath_ = work->Path();
        work_ = std::move(work);
      }))
    return false;
  if (!Trap([&] { racefile::SortRacersByValue(workPath_, ""); })) return false;
  if (!Trap([&] {
        racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
        common::OpenFile(racefile::RacerFileNo, workPath_, common::FileMode::Random,
                         racefile::kRacerRecordLength);
      }))
    return false;
  // Set after the open has succeeded, so that Abandon does not discard a file number this load
  // never opened.
  open_ = true;
  return true;
}

// May be called repeatedly: a second call finds open_ false and work_ empty and does nothing,
// which is also what the destructor meets after a completed Finish. The file number is given up
// before the copy is removed, so the copy is not open at that moment.
void RunTimeLoad::Abandon() {
  if (open_) common::DiscardFile(racefile::RacerFileNo);  // the work copy goes below
  open_ = false;
  work_.reset();
}

bool RunTimeLoad::ReadRacer(int32_t recNo) {
  return Trap([&] {
    racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
    racefile::UnpackRacerRecord();
  });
}

// Packs whatever the field table holds, so recNo must be the record last read by ReadRacer; any
// other number would put one racer's data over another's.
bool RunTimeLoad::WriteRacer(int32_t recNo) {
  return Trap([&] {
    racefile::PackRacerRecord();
    common::PutRecord(racefile::RacerFileNo, recNo, racefile::RacerRec.Bytes());
  });
}

bool RunTimeLoad::SkipOrExit(const std::string& prompt) {
  if (common::QueryBox(prompt, Res(1100), common::CapOkay) == 1) return true;
  Abandon();
  return false;
}

bool RunTimeLoad::BadLineNotice(const std::string& reason, int lineNumber,
                                const std::string& line) {
  return SkipOrExit(reason + shell::NewLine + Res(1391) + " " + std::to_string(lineNumber) + ": " +
                    LineExcerpt(line));
}

// One "yes" counts for the rest of the load, so the question comes at the first racer who already
// has a result and not again. Any answer but the second button refuses, and HandleLine then ends
// the load.
bool RunTimeLoad::AskOverwrite() {
  const std::string& nl = shell::NewLine;
  const std::string run = std::to_string(run_);
  std::string prompt = Res(2044) + " " + run + nl + Res(2045) + nl + Res(2046) + nl;
  if (run_ == 1) prompt += Res(2047) + nl;
  prompt += nl + Res(2048) + " " + run + " " + Res(2049);
  if (common::QueryBox(prompt, Res(1100), common::CapNo, common::CapYes) != 2) return false;
  overwriteConfirmed_ = true;
  return true;
}

// Asks until there is an answer that is not blank or the operator cancels. The caller's gate is
// left untouched on cancel.
int RunTimeLoad::AskGate(std::string& gate) {
  const std::string prompt = Res(4446) + BibNote(Value(rf::Bib)) + "\r" + Res(4447);
  for (;;) {
    std::string answer;
    if (common::QueryInput(prompt, "", 4, 3, 0, answer, Res(1100), common::CapOkay) == 0) return 0;
    answer = common::TrimStr(answer);
    if (!answer.empty()) {
      gate = answer;
      return 1;
    }
    common::ShowMsgNo(20);
  }
}

// True means the load goes on, not that the racer was written: an unknown bib, a line passed over
// and a cancelled gate question return true as well. Each false return comes after Abandon.
bool RunTimeLoad::HandleLine(const LoadLine& line) {
  lineState_ = kLineHandled;
  // 1. The bib as the field table holds it: right-aligned in three.
  std::string bib = common::TrimStr(line.bib);
  // Bib "7" becomes two blanks and "7", which is the form the search compares; a longer text keeps
  // its last three characters.
  if (bib.size() > 3) bib = bib.substr(bib.size() - 3);
  Value(rf::Bib) = std::string(3 - bib.size(), ' ') + bib;
  // 2. No racer to load into.
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    Abandon();
    return false;
  }
  // 3. The racer by bib.
  FindBibInTable();
  if (racers::IndexPos == 0) {
    if (line.noticeNotOnFile) Notice(Res(1202) + BibNote(bib));
    return true;
  }
  // IndexPos is a place in the bib table, counted from 1 with 0 for not found. SortRecNo turns it
  // into the record number in the file; the two differ as soon as the file is not in bib order.
  const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(racers::IndexPos)];
  if (!ReadRacer(recNo)) return false;

  // Works on a copy of the line because step 6 may blank its status.
  LoadLine taken = line;
  const bool described = format_ == LoadFormat::DescribedFile;
  // 5. A described file's run-2 line without time or status, for a racer who has run 1.
  if (described && run_ == 2 && taken.time == "000.00" && common::TrimStr(taken.status).empty() &&
      Value(rf::Run1Status).substr(0, 1) != "D" && Trimmed(rf::Run2Status) != "DNQ") {
    if (!SkipOrExit(ReplaceAll(Res(1417), "XbbbX", bib))) return false;
    return true;
  }
  // 6. Run 2 needs the racer's run 1.
  if (run_ == 2) {
    const std::string run1 = Trimmed(rf::Run1Time);
    if (run1.empty() || common::LeadingNumber(run1) == 0) {
      if (Trimmed(rf::Run1Status).empty()) {
        // Without a run-1 time or status the load ends either way. The message depends on whether
        // earlier lines have already updated racers: 63 here, otherwise the notice below followed
        // by 66.
        if (racersUpdated_ > 0) {
          common::ShowMsgNo(63);
          Abandon();
          return false;
        }
        Notice(Res(1264) + BibNote(bib));
        // Does not return here: this state makes step 8 skip the write, and step 9 shows the
        // message and abandons the load.
        lineState_ = kLoadAbort;
      } else if (described) {
        taken.status = "   ";
      }
    } else if ((!Trimmed(rf::Run2Time).empty() || !Trimmed(rf::Run2Status).empty()) &&
               Trimmed(rf::Run2Status) != "DNQ" && !overwriteConfirmed_ && !AskOverwrite()) {
      Abandon();
      return false;
    }
  } else if ((!Trimmed(rf::Run1Time).empty() || !Trimmed(rf::Run1Status).empty()) &&
             !overwriteConfirmed_ && !AskOverwrite()) {
    // 7. Run 1 replaces what the racer has.
    Abandon();
    return false;
  }
  // 8. The write.
  if (lineState_ == kLineHandled && !WriteRun(taken, recNo)) return false;
  // 9. After the line.
  if (lineState_ == kLoadAbort) {
    common::ShowMsgNo(66);
    Abandon();
    return false;
  }
  // WriteRun sets this state when the para factor cannot be applied, and returns true, so the load
  // is ended here.
  if (lineState_ == kLoadStop) {
    Abandon();
    return false;
  }
  lineState_ = kLineHandled;
  return true;
}

// Changes the field table first and packs it last, so leaving early keeps the racer's record as it
// was. False means the write failed; true also covers a factor error and a cancelled gate, where
// nothing is written.
bool RunTimeLoad::WriteRun(const LoadLine& line, int32_t recNo) {
  // The time: three integer digits hold it, so anything from 1000 seconds is the largest.
  const double seconds = common::LeadingNumber(line.time);
  // The limit is tested on rounded hundredths: 999.994 gives 99999 and is formatted as it is,
  // while 999.996 gives 100000 and becomes "999.99". Testing the unrounded seconds would let the
  // second one round up to four integer digits.
  std::string time =
      std::floor(seconds * 100 + 0.5) >= 100000 ? "999.99" : common::STRNUM(seconds, 3, 2);
  std::string status = LoadedRunStatus(line.status, run_, format_ == LoadFormat::TimingFile);

  const int statusField = run_ == 1 ? rf::Run1Status : rf::Run2Status;
  // A new run-1 result clears both runs, so a run-2 time never stands beside a run 1 it was not
  // skied with.
  if (run_ == 1) {
    for (const int f : {rf::Run1Status, rf::Run2Status, rf::Run1Gate, rf::Run1Time, rf::Run2Time,
                        rf::Run1Entered, rf::Run2Entered, rf::BestOfTime, rf::Run2Gate})
      Value(f) = "";
  } else {
    // "DNQ" outlasts the load: whatever the line says, the status is kept and the time is zero.
    // This is why HandleLine asks for no overwrite permission for such a racer.
    if (Trimmed(rf::Run2Status) == "DNQ") {
      time = "000.00";
      status = "DNQ";
    } else {
      Value(rf::Run2Status) = "";
    }
    for (const int f : {rf::Run2Time, rf::Run2Entered, rf::Run2Gate}) Value(f) = "";
  }
  Value(rf::TotalTime) = "";
  Value(rf::RacePoints) = "";
  int gateField = 0;
  // A status takes the place of the time, so a line with "DSQ" and 65.32 stores "000.00". The gate
  // is asked for "DSQ" and no other status.
  if (!status.empty()) {
    Value(statusField) = status;
    time = "000.00";
    if (status == "DSQ") gateField = run_ == 1 ? rf::Run1Gate : rf::Run2Gate;
  }

  const int entered = run_ == 1 ? rf::Run1Entered : rf::Run2Entered;
  const int used = run_ == 1 ? rf::Run1Time : rf::Run2Time;
  // False in one case: run 2 from a described file, a run-1 status beginning with "D", a race
  // level other than "LGR" and a time of zero. The run-2 times then stay blank as cleared above,
  // instead of becoming "000.00".
  const bool storeTime = run_ == 1 || format_ == LoadFormat::TimingFile ||
                         Value(rf::Run1Status).substr(0, 1) != "D" ||
                         racefile::RaceLevel == "LGR" || common::LeadingNumber(time) > 0;
  if (storeTime) {
    Value(entered) = time;
    const std::string factored =
        entry::ParaFactorText(Value(rf::Group), Value(entered), Value(rf::ParaFactor));
    // The entered field keeps the time as given and the used field gets the factored one. On an
    // error the altered field table is dropped unpacked, and HandleLine ends the load.
    if (factored == entry::kFactorError) {
      common::ShowMsgNo(0, Res(1390) + " " + Value(rf::Bib) + " " + Value(rf::Name));
      lineState_ = kLoadStop;
      return true;
    }
    Value(used) = factored;
  }
  points::UpdateBestRunTime(time, entered);

  if (gateField != 0) {
    std::string gate;
    if (AskGate(gate) == 0) return true;  // the racer is skipped
    Value(gateField) = gate;
  }
  if (!WriteRacer(recNo)) return false;
  ++racersUpdated_;
  return true;
}

// After run 1 the pass goes over the whole bib table, so racers the file did not mention lose
// their old run-2 data and total too. A run-1 gate survives for "DSQ" alone.
bool RunTimeLoad::Finish() {
  if (run_ == 1) {
    for (int32_t k = 1; k <= racefile::RacerCount; ++k) {
      const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(k)];
      if (!ReadRacer(recNo)) return false;
      Value(rf::Run2Start) = "   ";
      Value(rf::TotalTime) = "";
      Value(rf::RacePoints) = "0000.00";
      Value(rf::Run2Status) = "   ";
      if (Trimmed(rf::Run1Status) != "DSQ") Value(rf::Run1Gate) = "   ";
      Value(rf::Run2Time) = "";
      Value(rf::Run2Entered) = "";
      if (!WriteRacer(recNo)) return false;
    }
  }
  // Must run while the copy is still open, since it reads and rewrites records through the same
  // file number.
  if (ReportMissingTimes(run_, run_ == 1 ? rf::Run1Time : rf::Run2Time) < 0) {
    Abandon();
    return false;
  }
  const bool written = racersUpdated_ > 0;
  if (!Trap([&] {
        // Cleared before closing, so that a failed close does not make Abandon discard the number
        // a second time. The close is checked before PutInPlace, which keeps a copy with lost
        // writes from replacing the racer file.
        open_ = false;
        if (const int err = common::CloseFile(racefile::RacerFileNo); err != 0)
          throw common::RunError(err, "Racer file not written");
        if (const int err = work_->PutInPlace(); err != 0)
          throw common::RunError(err, common::FileErrorText(err), work_->Target(), errno);
        work_.reset();
      }))
    return false;
  // Reached once the copy is in place. A load that matched no racer still replaces the file but
  // asks for no recalculation.
  if (written) RecalcNeeded = true;
  return true;
}

int ReportMissingTimes(int run, int timeField) {
  RptCancel = false;
  const reports::InfoBanners banners = reports::StandardInfoBanners(points::InfoDateTimeLine());
  const std::string runLabel = Res(run == 2 ? 4432 : 4431);
  std::string heading = Res(2112);
  if (heading.size() < 32) heading.resize(32, '.');
  heading = Res(2110) + " " + heading;
  const std::string title = Res(2264);
  int page = 0, lineCount = 0, result = 0;
  bool stopped = false;
  // After the first failure the later steps are not run, and the result becomes -1 even if racers
  // were already listed.
  const auto step = [&](const std::function<void()>& f) {
    if (!stopped && !common::TrapErrors("ReportMissingTimes", f)) stopped = true;
    return !stopped;
  };
  {
    common::ProgressGuard progress(0, racefile::RacerCount, 1480, "None");
    for (int32_t k = 1; k <= racefile::RacerCount && !stopped; ++k) {
      common::StepProgress();
      const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(k)];
      if (!step([&] {
            racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
            racefile::UnpackRacerRecord();
          }))
        break;
      const auto writeBack = [&] {
        racefile::PackRacerRecord();
        common::PutRecord(racefile::RacerFileNo, recNo, racefile::RacerRec.Bytes());
      };
      // A racer with a run-1 status needs no time, so he is tidied and left out of the report. The
      // "DNQ" case below leaves the loop the same way, before the test for a missing time.
      if (run == 1 && !Trimmed(rf::Run1Status).empty()) {
        Value(rf::Run2Status) = "   ";
        Value(rf::Run2Time) = kBlankTime;
        Value(rf::Run2Entered) = kBlankTime;
        step(writeBack);
        continue;
      }
      if (Trimmed(rf::Run2Status) == "DNQ") {
        Value(rf::TotalTime) = "000.00";
        Value(rf::Run2Time) = "000.00";
        Value(rf::Run2Entered) = "000.00";
        Value(rf::Run2Gate) = "   ";
        step(writeBack);
        continue;
      }
      // Just six blanks count as missing; "000.00" does not, so a racer stored with a zero time is
      // not listed.
      if (Value(timeField) != kBlankTime) continue;
      if (result == 0) reports::RptId.clear();  // the information report file, TMP
      result = 1;
      RptCancel = true;
      const std::string line = racefile::FitRight(Trimmed(rf::Bib), 3) + " " +
                               racefile::Fit(Value(rf::Name), 40) + " .. " + runLabel;
      reports::PrintInfoLine(banners, title, heading, line, page, 5, 74, lineCount);
    }
  }
  if (page > 0) {
    step([&] {
      reports::EndInfoPage(title, page, 5, 74, lineCount);
      common::CloseChecked(reports::RptFileNo);
    });
  }
  return stopped ? -1 : result;
}

}  // namespace results
