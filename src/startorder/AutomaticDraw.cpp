/*
 * Leads the operator through the draw and collects the answers in one DrawRun, which PlaceRacers
 * then works from. Two passes over the racers in start-position order look for old run times and
 * count held bibs and positions; the list is then sorted again by seed points for the placing. A
 * step that returns false goes through EarlyEnd, which closes the files, writes the race state and
 * gives 1. RacerRec, cFLD and SortRecNo are shared state that the steps overwrite, so their order
 * matters.
 */
#include "startorder/AutomaticDraw.h"

#include <algorithm>
#include <cmath>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "startorder/DrawRun.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"
#include "startorder/SnowSeed.h"

namespace startorder {

namespace rf = racefile::rf;

namespace {

using racefile::cFLD;
using racefile::RacerCount;

constexpr const char* kNewLine = "\r\n";
constexpr int kKeepBibsNo = 2;

std::string Res(int number) { return common::GetResString(number); }

// A question titled "Trivenko Query": the number of the button pressed, 0 for Cancel.
int Ask(const std::string& prompt, const std::string& button1, const std::string& button2 = "") {
  return common::QueryBox(prompt, Res(1100), button1, button2);
}

bool AskYes(const std::string& prompt) { return Ask(prompt, common::CapYes) == 1; }

void ErrorBox(const std::string& text) { common::QueryBox(text, Res(1102), "", Res(1082)); }

// A whole number of up to three digits; false on Cancel. An empty answer asks again.
bool AskNumber(const std::string& prompt, const std::string& defaultText, int32_t& value) {
  // Loops only on a blank answer. Zero and negative numbers are returned as they are, so the
  // callers check the range.
  for (;;) {
    std::string answer;
    if (common::QueryInput(prompt, defaultText, 4, 3, 0, answer, Res(1100), Res(1082)) == 0)
      return false;
    if (common::TrimStr(answer).empty()) continue;
    const double number = std::trunc(common::LeadingNumber(answer));
    // Clamped before the cast, because converting a double that does not fit an int32_t is
    // undefined.
    value = static_cast<int32_t>(std::clamp(number, -1e6, 1e6));
    return true;
  }
}

bool IsSkiCross() { return racefile::RaceDiscipline == "SX"; }

// Closes what the draw opened, on every way out.
struct DrawFiles {
  // Holds a reference, so the DrawRun must be declared before this guard and outlive it. Close may
  // run twice, once by an explicit call and again in the destructor; the file numbers are set to 0
  // so that the second call does not close a number since given to another file.
  DrawRun& run;
  ~DrawFiles() { Close(); }
  void Close() {
    common::CloseTrapped(racefile::RacerFileNo, "AutomaticDraw");
    racefile::RacerFileNo = 0;
    common::CloseTrapped(run.listFile, "AutomaticDraw");
    run.listFile = 0;
  }
};

void OpenRacerFile(const DrawRun& run) {
  // The old file is closed before its number is overwritten, as nothing else here would remember
  // it.
  common::CloseChecked(racefile::RacerFileNo);
  racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
  racefile::OpenRecordsIfPresent(racefile::RacerFileNo, run.path, racefile::kRacerRecordLength,
                                 common::FileAccess::ReadWrite);
}

int32_t ListedRecNo(int32_t i) { return racefile::SortRecNo.at(static_cast<size_t>(i)); }

std::string MethodLine(int method) {
  if (method == 1) return Res(2306);
  if (method == 2) return Res(2309) + common::SignedText(RacerCount);
  return Res(2310);
}

// Steps 2 to 5: the method and N, asked until confirmed. False when the operator stops.
bool ChooseMethod(DrawRun& run) {
  for (;;) {
    const std::string prompt = Res(2305) + kNewLine + kNewLine + Res(2306) + kNewLine + Res(2309) +
                               common::SignedText(RacerCount) + kNewLine + Res(2310) + kNewLine +
                               kNewLine + Res(2311);
    int32_t n = 0;
    if (!AskNumber(prompt, "", n)) return false;
    if (n < 1) {
      common::ShowMsgNo(92);
      continue;
    }
    run.entered = n;
    // With 60 racers, 15 gives method 1, 60 method 2, 1 method 3, and 61 a message and a new
    // question. The order of the tests matters for a field of one racer: N = 1 is then taken as
    // method 2.
    if (n > 1 && n < RacerCount) run.method = 1;
    else if (n == RacerCount) run.method = 2;
    else if (n == 1) run.method = 3;
    else {
      common::ShowMsgNo(93);
      continue;
    }
    const bool oldStyle = IsSkiCross() ? (n == 17 || n == 33) : (n == 16 || n == 31);
    if (oldStyle) {
      common::Beep(4);
      const std::string warning = common::UCase(Res(2307)) + kNewLine + kNewLine + Res(2308) +
                                  " < " + std::to_string(n) + " >";
      // Anything but Yes goes back to the question for N.
      if (!AskYes(warning)) continue;
    }
    const std::string confirm = Res(2312) + kNewLine + kNewLine + MethodLine(run.method) +
                                kNewLine + kNewLine + Res(2313) + " < " + std::to_string(n) + " >";
    // No is the first button here, so 1 asks for N again, 2 accepts and 0 stops the draw.
    const int answer = Ask(confirm, common::CapNo, common::CapYes);
    if (answer == 0) return false;
    if (answer == 1) continue;
    // For method 1 the cut is the first position behind the top seed: N = 15 gives 16, and
    // positions 1 to 15 count as within the top.
    run.cut = run.method == 1 ? n + 1 : n;
    return true;
  }
}

// Step 6: earlier run times. False when the operator stops (nothing changed then).
bool CheckPreviousResults(DrawRun& run) {
  // Fills SortRecNo, which ListedRecNo reads here and in CheckPreviousAssignments. The racer file
  // opened next also stays open for that step.
  racefile::LoadSortedRacers(run.path, rf::Run1Start, "SORT", IsSkiCross() ? "D" : "A", {});
  OpenRacerFile(run);
  bool found = false;
  {
    common::ProgressGuard progress(0, RacerCount, 2314, "None");
    // One racer with a run-1 time is enough, so the loop stops at the first.
    for (int32_t i = 1; i <= RacerCount && !found; ++i) {
      common::StepProgress();
      ReadSeedRacer(ListedRecNo(i));
      found = !common::TrimStr(cFLD[rf::Run1Time][1]).empty();
    }
  }
  if (!found) return true;
  if (Ask(Res(2315), Res(2152)) != 1) return false;
  // Both questions must be agreed to before a record is changed; answering No stops the whole
  // draw, not just the blanking.
  if (Ask(Res(2316), common::CapYes, common::CapNo) != 1) return false;
  {
    common::ProgressGuard progress(0, RacerCount, 2317, "None");
    for (int32_t i = 1; i <= RacerCount; ++i) {
      common::StepProgress();
      const int32_t recNo = ListedRecNo(i);
      // The whole record is read back first, so the fields not named below keep their stored
      // values.
      racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
      for (const int field :
           {rf::Run2Start, rf::Run1Status, rf::Run2Status, rf::Run1Gate, rf::Run2Gate})
        racefile::RacerRec.SetText(field, "");
      for (const int field : {rf::TotalTime, rf::RacePoints, rf::Run1Time, rf::Run2Time,
                              rf::Run1Entered, rf::Run2Entered})
        racefile::RacerRec.SetSingle(field, 0.0f);
      common::PutRecord(racefile::RacerFileNo, recNo, racefile::RacerRec.Bytes());
    }
  }
  racefile::DeleteRaceFiles("RN1,RN2,RC1,RC2,CLC,UFC,OFC,SD2,SD3,SD6,SD7");
  return true;
}

// Step 7: what the racers hold already. False when the operator stops.
bool CheckPreviousAssignments(DrawRun& run) {
  {
    // Needs the racer file and the sort list that CheckPreviousResults left. The counts decide
    // which questions follow and, later, whether a redraw is offered.
    common::ProgressGuard progress(0, RacerCount, 2318, "None");
    for (int32_t i = 1; i <= RacerCount; ++i) {
      common::StepProgress();
      const SeedRacer racer = ReadSeedRacer(ListedRecNo(i));
      const double position = common::LeadingNumber(racer.start);
      if (common::LeadingNumber(racer.bib) > 0) ++run.withBib;
      if (position > 0) ++run.withPosition;
      if (position >= 1 && position <= run.cut - 1) ++run.withinTop;
    }
  }
  // This pass is finished with the file; PlaceRacers gets it opened afresh. A failed close stops
  // the draw.
  if (!common::CloseTrapped(racefile::RacerFileNo, "AutomaticDraw")) {
    racefile::RacerFileNo = 0;
    return false;
  }
  racefile::RacerFileNo = 0;
  if (run.withPosition == RacerCount && !AskYes(Res(2319))) return false;
  // Keeping bibs is offered only when each racer holds one above 0, so a kept set has no blanks.
  if (run.withBib == RacerCount) {
    const int answer = Ask("Would you like to keep current bibs?", common::CapYes, "No");
    if (answer == 0) return false;
    run.keepBibs = answer != kKeepBibsNo;
  }
  return true;
}

std::string FirstLastPrompt(const DrawRun& run) {
  // Each skipped bib is added with a comma in front, so the first two characters are cut off
  // before the list is shown. The first and last bib are read from the table again for each
  // prompt, since a skip moves them.
  return Res(2323) + LastChars(std::to_string(run.bibs[1]), 4) + kNewLine + Res(2324) +
         LastChars(std::to_string(run.BibAt(RacerCount)), 4) + kNewLine + kNewLine + Res(2325) +
         " " + (run.skipList.size() > 2 ? run.skipList.substr(2) : std::string()) + kNewLine +
         kNewLine + Res(2321) + kNewLine + Res(2326);
}

// Step 9: the bib of every start position. False when the operator stops.
bool BuildBibTable(DrawRun& run) {
  int32_t first = 0;
  for (;;) {
    if (!AskNumber(Res(2320), "1", first)) return false;
    if (first < 1) {
      common::ShowMsgNo(92);
      continue;
    }
    // The racer record holds bibs of three digits: the last one must fit.
    if (first > kMaxStoredNumber - RacerCount + 1) {
      // With 120 racers the highest first bib is 880, because 880 + 119 = 999.
      ErrorBox(Res(2327) + common::SignedText(1) + " -" +
               common::SignedText(kMaxStoredNumber - RacerCount + 1));
      continue;
    }
    break;
  }
  // Slot 0 is unused and slot RacerCount + 1 holds the next free bib, which moves into the last
  // position when a bib is skipped.
  run.bibs.assign(static_cast<size_t>(RacerCount) + 2, 0);
  for (int32_t k = 1; k <= RacerCount + 1; ++k) run.bibs[static_cast<size_t>(k)] = first + k - 1;

  const int skip = Ask(Res(2322) + kNewLine + Res(3054), common::CapYes, common::CapNo);
  if (skip == 0) return false;
  if (skip == 1) {
    for (;;) {
      int32_t value = 0;
      // Cancel ends the list of missing bibs, not the draw; the skips made so far stay.
      if (!AskNumber(FirstLastPrompt(run), "", value)) break;
      const int32_t low = run.bibs[1];
      const int32_t high = run.BibAt(RacerCount);
      if (value < low || value > high) {
        ErrorBox(Res(2327) + common::SignedText(low) + " -" + common::SignedText(high));
        continue;
      }
      // A bib inside the range can still have no holder, when it was skipped before.
      int32_t holder = 0;
      for (int32_t k = 1; k <= RacerCount && holder == 0; ++k)
        if (run.bibs[static_cast<size_t>(k)] == value) holder = k;
      if (holder == 0) {
        ErrorBox(Res(2328) + " < " + std::to_string(value) + " >");
        continue;
      }
      // A skip moves the last bib up by one: it must still fit the record.
      if (high + 1 > kMaxStoredNumber) {
        ErrorBox(Res(2297));
        continue;
      }
      // Closes the gap by moving later bibs down one position. Four racers from bib 1 have 1, 2,
      // 3, 4 and the spare 5; skipping 2 gives 1, 3, 4, 5 and the spare 6.
      for (int32_t k = holder; k <= RacerCount; ++k)
        run.bibs[static_cast<size_t>(k)] = run.bibs[static_cast<size_t>(k) + 1];
      run.bibs[static_cast<size_t>(RacerCount) + 1] = run.BibAt(RacerCount) + 1;
      ++run.skipCount;
      run.skipList += "," + common::SignedText(value);
    }
  }
  if (run.skipCount > 0 && AskYes(Res(2329)))
    PrintCrossReference(run.bibs, RacerCount, run.dateTime);
  return true;
}

// An end before the placing: files closed, the race state written; the stored top-seed
// count stays as it was.
int EarlyEnd(DrawFiles& files) {
  // The files are closed before the state is written; without a race name there is no state file
  // to write.
  files.Close();
  if (!racefile::RaceName.empty())
    shell::WriteRaceStateFile(racefile::RaceFolder + racefile::RaceName);
  return 1;
}

// Offers the report of what the computer drew, then deletes the listing.
void OfferComputerDrawResults(DrawRun& run) {
  if (run.listLines >= 1 && AskYes(Res(2363)))
    PrintComputerDrawResults(run.cut - 1, run.cut, run.cutPoints, run.dateTime);
  racefile::DeleteFileQuietly(ComputedDrawListPath());
}

}  // namespace

int32_t DrawRun::BibAt(int32_t position) const {
  // Slot 0 exists in the table but is refused like a position past its end, so an unset position
  // raises an error instead of giving bib 0.
  if (position < 1 || static_cast<size_t>(position) >= bibs.size())
    common::ThrowSubscriptOutOfRange();
  return bibs[static_cast<size_t>(position)];
}

SeedRacer ReadSeedRacer(int32_t recNo) {
  // Replaces the contents of RacerRec and cFLD, so the checks can read further fields of this
  // racer from cFLD right after the call.
  racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
  racefile::UnpackRacerRecord();
  SeedRacer racer;
  racer.recNo = recNo;
  racer.name = cFLD[rf::Name][1];
  racer.points = cFLD[rf::SeedPoints][1];
  racer.value = common::LeadingNumber(common::TrimStr(racer.points));
  racer.start = cFLD[rf::Run1Start][1];
  racer.bib = cFLD[rf::Bib][1];
  return racer;
}

void WriteDrawFields(int32_t recNo, const std::string* bib, const std::string* start,
                     bool clearStart2) {
  // Reads the record afresh because RacerRec may hold another racer by now. A null bib or start
  // leaves that field as stored, while an empty string blanks it.
  racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
  if (bib) racefile::RacerRec.SetText(rf::Bib, *bib);
  if (start) racefile::RacerRec.SetText(rf::Run1Start, *start);
  if (clearStart2) racefile::RacerRec.SetText(rf::Run2Start, "");
  common::PutRecord(racefile::RacerFileNo, recNo, racefile::RacerRec.Bytes());
}

int AssignStartPositions(const std::string& path) {
  DrawRun run;
  run.path = path;
  run.dateTime = DrawDateTimeLine();
  DrawFiles files{run};

  if (RacerCount > kMaxStoredNumber) {
    ErrorBox(Res(2297));
    return EarlyEnd(files);
  }
  const std::string plan =
      Res(2301) + kNewLine + kNewLine + Res(2302) + kNewLine + Res(2303) + kNewLine + Res(2304);
  if (Ask(plan, Res(2152)) != 1) return EarlyEnd(files);
  if (!ChooseMethod(run)) return EarlyEnd(files);
  if (!CheckPreviousResults(run)) return EarlyEnd(files);
  if (!CheckPreviousAssignments(run)) return EarlyEnd(files);
  // Comes after both checks, so an operator who stops before this point keeps the saved draw and
  // the sort order.
  racefile::DeleteRaceFiles("DRW,SRT");
  if (!run.keepBibs && !BuildBibTable(run)) return EarlyEnd(files);
  // Kept bibs still need a table of full length, filled with 0, so that BibAt does not throw for
  // positions 1 to RacerCount.
  if (run.keepBibs) run.bibs.assign(static_cast<size_t>(RacerCount) + 2, 0);

  run.direction = racefile::RaceLevel == "SRS" || IsSkiCross() ? "D" : "A";
  if (run.method == 3) {
    const int reverse = Ask(Res(2343), common::CapYes, common::CapNo);
    if (reverse == 0) return EarlyEnd(files);
    // Yes turns the direction round, No keeps the one for this kind of race.
    if (reverse == 1) run.direction = run.direction == "A" ? "D" : "A";
  }
  // Replaces the start-position order used by the checks, so it must come after them and after the
  // direction is settled.
  racefile::LoadSortedRacers(path, rf::SeedPoints, "SORT", run.direction, {});

  // Offered only when the bibs and positions held match the top seed exactly: for N = 15, 15
  // racers hold a bib and 15 stand at positions 1 to 15. A skipped bib rules it out.
  if (run.method == 1 && run.skipCount == 0 && run.withBib == run.cut - 1 &&
      run.withinTop == run.cut - 1 && run.cut - 1 > 0) {
    run.redraw = AskYes(Res(2344) + " <" + common::SignedText(run.entered) + " >" + kNewLine +
                        kNewLine + Res(2345));
  }

  OpenRacerFile(run);
  const PlacingEnd end = PlaceRacers(run);
  // Closes the listing before it is offered as a report and deleted.
  files.Close();

  OfferComputerDrawResults(run);
  if (end == PlacingEnd::RandomDrawOfAll) {
    // No snow seed fits after a top seed of the whole field: the old one goes.
    racefile::DeleteRaceFiles("SNS");
    TopSeedCount = static_cast<int16_t>(run.entered);
    shell::WriteRaceStateFile(racefile::RaceFolder + racefile::RaceName);
    return 1;
  }
  racefile::SnowSeedActive = SetSnowSeed(run.entered, RacerCount, 6);
  // Set before the state file is written. N is at most RacerCount, itself limited at the start, so
  // it fits 16 bits.
  TopSeedCount = static_cast<int16_t>(run.entered);
  shell::WriteRaceStateFile(racefile::RaceFolder + racefile::RaceName);
  DrawNumber.clear();
  DrawOrder.clear();
  TopSeedTable.clear();
  cFLD[rf::Name][1].clear();
  return 0;
}

}  // namespace startorder
