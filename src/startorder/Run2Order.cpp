/*
 * Builds the run-2 start order and writes it back into the racer file. AskRun2OrderQuestions sets
 * the choice flags; ComputeRun2Order then reads the racers into OrderEntry rows, sorts them,
 * reverses the head of each group and rewrites the records. The flags are globals shared by both
 * calls, so the questions have to come first. Racer data passes through the single RacerRec and
 * cFLD buffers, which the next unpack overwrites. Writing comes last, so a cancel or a missing
 * time leaves the racer file as it was.
 */
#include "startorder/Run2Order.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/CategoryLevel.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/ReportOptions.h"
#include "reports/SortSettings.h"
#include "session/CalcState.h"

namespace startorder {

int Run2OrderChoice = 0;
bool Run2AppendNonFinishers = false;
bool Run2IncludeDns = false;
bool Run2DropNonFinishers = true;
bool Run2JuryCut = false;
std::vector<std::string> Run2GroupKeys;
int Run2Cut = 0;

namespace {

using racefile::cFLD;
namespace rf = racefile::rf;

constexpr const char* kSource = "RACESTR2";

std::string Res(int number) { return common::GetResString(number); }
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }
double Value(int number) { return common::LeadingNumber(common::TrimStr(Field(number))); }

bool League() { return racefile::RaceLevel == "LGR"; }
bool SkiCross() { return racefile::RaceDiscipline == "SX"; }

// A question whose one button is "&No": its cancel button reads "&Yes" and answers 0.
bool AnsweredYesToNo(const std::string& prompt) {
  return common::QueryBox(prompt, Res(1100), common::CapNo) == 0;
}

// One racer in the sort: the keys decide first, then orderValue, then startValue. recNo leads back
// to the racer's record, so the finished order is written without moving records in the file.
struct OrderEntry {
  std::array<std::string, 6> keys;  // 1..5, six characters each
  float orderValue = 0;
  float startValue = 0;
  int32_t recNo = 0;
};

// Cuts or pads to six characters, so "SUI" and "SUI   " compare equal, and two longer texts that
// agree in their first six count as one group.
std::string Six(const std::string& text) {
  std::string key = text.substr(0, 6);
  key.resize(6, ' ');
  return key;
}

// The name of a sort level's field in the reversal question.
std::string LevelName(const std::string& letter) {
  if (letter == "N") return Res(racefile::FisRules ? 2117 : 2124);
  if (letter == "C") return Res(2118);
  if (letter == "D") return Res(2158);
  if (letter == "G") return Res(2122);
  if (letter == "B") return Res(2120);
  return "";
}

// The number of top racers to reverse; false when cancelled. typed receives the answer.
bool AskReversalCount(const std::string& levelName, int& count, std::string& typed) {
  std::string prompt = Res(2161) + "\r" + Res(2162);
  if (!levelName.empty()) prompt += "\r\r" + Res(2166) + " " + levelName;
  prompt += "\r\r" + Res(2167) + "\r";
  // Asks again until a non-empty answer has been confirmed; cancelling the input box is the way
  // out, and then count and typed stay untouched.
  while (true) {
    std::string answer;
    if (common::QueryInput(prompt, "", 4, 3, 0, answer, Res(1100)) == 0) return false;
    if (common::TrimStr(answer).empty()) {
      common::ShowMsgNo(20);
      continue;
    }
    if (!AnsweredYesToNo(Res(2168) + " < " + answer + " >")) continue;
    typed = answer;
    count = static_cast<int>(std::nearbyint(common::LeadingNumber(common::TrimStr(answer))));
    // A count of 0 becomes 1, which reverses nothing either, because 1 / 2 gives no swaps in
    // ReverseGroups. typed keeps the operator's own text, which AskJuryCut may offer as its
    // default.
    if (count == 0) count = 1;
    return true;
  }
}

}  // namespace

Run2OrderDialog::Run2OrderDialog() {
  caption = Res(1581);
  for (size_t k = 0; k < optOrder.size(); ++k)
    optOrder[k].caption = Res(1582 + static_cast<int>(k));
  optOrder[0].value = true;
  cmdOkay.caption = Res(1082);
  cmdCancel.caption = Res(1013);
}

void Run2OrderDialog::Click(const std::string& control) {
  if (!open_) return;
  const int index = reports::ControlIndex(control, "optOrder");
  if (index >= 0 && index < static_cast<int>(optOrder.size())) {
    for (size_t k = 0; k < optOrder.size(); ++k) optOrder[k].value = static_cast<int>(k) == index;
  } else if (control == "cmdOkay") {
    for (size_t k = 0; k < optOrder.size(); ++k)
      if (optOrder[k].value) Run2OrderChoice = static_cast<int>(k);
    open_ = false;
  } else if (control == "cmdCancel") {
    Cancel();
  }
}

void Run2OrderDialog::Cancel() {
  if (!open_) return;
  Run2OrderChoice = -1;
  open_ = false;
}

bool AskRun2OrderQuestions() {
  // Cleared first because just one path below sets it; the paths that return early would otherwise
  // keep the cut of an earlier list.
  Run2JuryCut = false;
  if (racefile::RaceLevel != "FIS") {
    Run2OrderDialog dialog;
    reports::ShowOptionDialog(dialog);
    if (Run2OrderChoice == -1) return false;
  } else {
    Run2OrderChoice = 0;
  }
  if (SkiCross() || League()) {
    Run2AppendNonFinishers = Run2IncludeDns = true;
    Run2DropNonFinishers = true;
    return true;
  }
  if (Run2OrderChoice == 1 || Run2OrderChoice == 2) {
    Run2DropNonFinishers = true;
    Run2AppendNonFinishers = Run2IncludeDns = false;
    // Yes keeps zero-time racers at their run-1 position, which leaves none of them to append, so
    // text 2169 follows just a No. Here a single answer sets both append flags, while the normal
    // order asks about DNS racers separately.
    if (common::QueryBox(Res(2193), Res(1100), common::CapYes) == 1) {
      Run2DropNonFinishers = false;
    } else if (AnsweredYesToNo(Res(2169))) {
      Run2AppendNonFinishers = Run2IncludeDns = true;
    }
    return true;
  }
  Run2DropNonFinishers = true;
  Run2AppendNonFinishers = Run2IncludeDns = false;
  if (AnsweredYesToNo(Res(2169))) {
    Run2AppendNonFinishers = true;
    if (AnsweredYesToNo(Res(2192))) Run2IncludeDns = true;
  }
  if (!Run2AppendNonFinishers && !common::IsRecreationalRace(racefile::RaceCodex) &&
      AnsweredYesToNo(Res(4521)))
    Run2JuryCut = true;
  return true;
}

namespace {

using racefile::RacerCount;
using racefile::SortRecNo;

// The common way out for a failed or cancelled computation: it sets RptCancel and empties both
// result tables so that no half-built order is left for a reader, and the caller passes its false
// on.
bool Refuse() {
  results::RptCancel = true;
  SortRecNo.clear();
  Run2GroupKeys.clear();
  return false;
}

// The active sort levels of the run-1 list; the last one splits the order into groups.
struct SortLevels {
  // Slots 1 to 5 match the rows of SortKeyTable and slot 0 is unused. A field of 0 marks an
  // inactive level, and last == 0 means that no level is active, so the whole order forms one
  // group.
  std::array<int, 6> fields{};
  std::array<bool, 6> ascending{};
  std::string lastLetter;
  size_t last = 0;
};

SortLevels LoadSortLevels() {
  shell::LoadSortSettings();
  SortLevels levels;
  for (size_t k = 1; k <= 5; ++k) {
    // Inactive rows may lie between active ones: with rows 1 and 3 in use, last ends at 3, and row
    // 3 supplies both the group key and the name in the reversal question.
    if (shell::SortKeyTable[k][1].empty() || shell::SortKeyFields[k] <= 0) continue;
    levels.fields[k] = shell::SortKeyFields[k];
    levels.ascending[k] = shell::SortKeyTable[k][2] == "A";
    levels.lastLetter = shell::SortKeyTable[k][1];
    levels.last = k;
  }
  return levels;
}

// League, ski cross and the two start-order choices order by run-1 start position.
bool OrderByStartPosition() { return League() || SkiCross() || Run2OrderChoice != 0; }

// The number of top racers to reverse; false when cancelled.
bool ReversalNumber(const SortLevels& levels, int& reverse, std::string& typed) {
  reverse = 1;
  if (!OrderByStartPosition())
    return AskReversalCount(LevelName(levels.lastLetter), reverse, typed);
  // 0 and 1 both leave the order alone; 500 reverses each group of up to 500 racers in full, which
  // turns the run-1 start order into its inverse within the group.
  reverse = Run2OrderChoice == 1 ? 0 : Run2OrderChoice == 2 ? 500 : 1;
  Run2JuryCut = false;
  return true;
}

// What reading the racer file gives: the order entries from index 1, the racers left out.
struct RacerReading {
  // Entry 0 is a placeholder, so that indexes run from 1 like SortRecNo and the start positions;
  // the racer count is therefore size() - 1.
  std::vector<OrderEntry> entries = std::vector<OrderEntry>(1);
  std::vector<int32_t> leftOut;
  bool missingTime = false;
};

// A racer with a zero run-1 time stays in the order only where the choices keep it.
bool TakeZeroTimeRacer(const std::string& status) {
  // A league racer with a status other than DNS stays whatever the choice. Outside league and ski
  // cross, the normal order drops every zero time, while choices 1 and 2 keep it when
  // Run2DropNonFinishers is off.
  if (League() && status != "DNS") return true;
  return (Run2OrderChoice != 0 && !Run2DropNonFinishers) ||
         (Run2OrderChoice == 0 && (League() || SkiCross()) && Run2IncludeDns);
}

bool AppendedStatus(const std::string& status) {
  return status == "DSQ" || status == "DNF" || status == "NPS" ||
         (status == "DNS" && Run2IncludeDns);
}

// The copies of the racers appended after the ordered list; the file opens with the first.
class NonFinisherScratch {
 public:
  explicit NonFinisherScratch(std::string path) : path_(std::move(path)) {}
  void Add() {
    // The file is opened with the first copy, so a list without appended racers makes no scratch
    // file.
    if (file_.get() == 0) {
      file_.reset(common::GetFreeFile());
      common::OpenFile(file_.get(), path_, common::FileMode::Random, racefile::kRacerRecordLength);
    }
    common::PutRecord(file_.get(), ++count_, racefile::RacerRec.Bytes());
  }

 private:
  std::string path_;
  common::FileNumberGuard file_;
  int32_t count_ = 0;
};

// The cleaned texts go into cFLD because the sort levels address fields by number. They serve the
// sort keys alone: the read pass never packs them, and WriteOrderedRacers reads the records
// afresh.
OrderEntry MakeOrderEntry(int32_t recNo, const SortLevels& levels) {
  OrderEntry entry;
  cFLD[rf::BirthYear][1] = common::TrimStr(racefile::BirthYearText());
  cFLD[rf::Club][1] = common::TrimStr(Field(rf::Club));
  cFLD[rf::Nation][1] = common::TrimStr(Field(rf::Nation));
  cFLD[rf::Category][1] = racefile::NormaliseCategoryCode(common::TrimStr(Field(rf::Category)));
  // A field number outside the table leaves an empty key in every entry, which compares equal and
  // so neither sorts nor splits groups.
  for (size_t k = 1; k <= 5; ++k)
    if (levels.fields[k] > 0 && levels.fields[k] < racefile::kFieldRows)
      entry.keys[k] = Six(Field(levels.fields[k]));
  entry.startValue = static_cast<float>(Value(rf::Run1Start));
  entry.orderValue =
      OrderByStartPosition() ? entry.startValue : static_cast<float>(Value(rf::Run1Time));
  entry.recNo = recNo;
  return entry;
}

// One unpacked racer into the order, left out or appended; false when its run-1 time is missing.
bool TakeRacer(int32_t recNo, const SortLevels& levels, NonFinisherScratch& scratch,
               RacerReading& reading) {
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  // This test comes first, so a racer excluded by card or category needs no run-1 time and never
  // reaches the scratch file.
  if (!reports::RptIncZeroCards &&
      (Value(rf::Card) == 0 || (entry::IsSpecialCategory(Field(rf::Category)) && !recreational))) {
    reading.leftOut.push_back(recNo);
    return true;
  }
  const std::string status = common::TrimStr(Field(rf::Run1Status));
  // "000.00" is a recorded zero and differs from a blank field, which is caught below and stops
  // the whole computation.
  if (Field(rf::Run1Time) == "000.00" && !TakeZeroTimeRacer(status)) {
    reading.leftOut.push_back(recNo);
    if (Run2AppendNonFinishers && !League() && !SkiCross() && AppendedStatus(status)) scratch.Add();
    return true;
  }
  if (common::TrimStr(Field(rf::Run1Time)).empty()) {
    common::ShowMsgNo(16);
    return false;
  }
  reading.entries.push_back(MakeOrderEntry(recNo, levels));
  return true;
}

RacerReading ReadRacers(const std::string& path, const std::string& scratchPath, int32_t records,
                        const SortLevels& levels) {
  RacerReading reading;
  common::TrapErrors(kSource, [&] {
    racefile::DefineRecordFields("RCR");
    common::FileNumberGuard racerFile(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
    NonFinisherScratch scratch(scratchPath);
    common::ProgressGuard progress(0, records, 1146, "None");
    for (int32_t r = 1; r <= records; ++r) {
      common::StepProgress();
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), r));
      if (racefile::RacerRec.IsDeleted()) continue;
      racefile::UnpackRacerRecord();
      if (!TakeRacer(r, levels, scratch, reading)) {
        reading.missingTime = true;
        return;
      }
    }
  });
  return reading;
}

void SortEntries(std::vector<OrderEntry>& entries, int32_t n, const SortLevels& levels) {
  common::ProgressGuard progress(0, n, 1147, "None");
  int advances = 0;
  common::DiminishingGapSort(
      n,
      [&](int i, int j) {
        // advances grows only while it is not above i, which limits the progress bar to about n
        // steps however many pairs the sort compares.
        if (advances <= i) {
          ++advances;
          common::StepProgress();
        }
        const OrderEntry& a = entries[static_cast<size_t>(i)];
        const OrderEntry& b = entries[static_cast<size_t>(j)];
        // True means that entry i belongs behind entry j. The first active level whose keys differ
        // decides; equal keys pass on to the next level.
        for (size_t k = 1; k <= 5; ++k) {
          if (levels.fields[k] <= 0 || a.keys[k] == b.keys[k]) continue;
          return levels.ascending[k] ? a.keys[k] > b.keys[k] : a.keys[k] < b.keys[k];
        }
        if (a.orderValue != b.orderValue) return a.orderValue > b.orderValue;
        // Equal times: the lower start position goes behind. With 45.10 for starters 3 and 12, 12
        // ranks ahead of 3, and a reversal covering both then lets 3 start before 12.
        return a.startValue < b.startValue;
      },
      [&](int i, int j) {
        std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]);
      });
}

std::string GroupKey(const std::vector<OrderEntry>& entries, const SortLevels& levels, int32_t p) {
  return levels.last == 0 ? std::string() : entries[static_cast<size_t>(p)].keys[levels.last];
}

// How many racers of the group s..e to reverse; a tie at the cut asks to widen it.
int32_t GroupReversalCount(const std::vector<OrderEntry>& entries, const SortLevels& levels,
                           int32_t s, int32_t e, int reverse) {
  const int32_t size = e - s + 1;
  if (size <= reverse) return size;
  if (reverse <= 1) return reverse;
  // Example for a group at 1..30 with reverse 15: the cut is the value of entry 15; if entries 16
  // and 17 have the same value, tied is 2 and the question offers 17 instead of 15.
  const float cut = entries[static_cast<size_t>(s + reverse - 1)].orderValue;
  int32_t tied = 0;
  for (int32_t p = s + reverse; p <= e; ++p)
    if (entries[static_cast<size_t>(p)].orderValue == cut) ++tied;
  const int32_t widened = reverse + tied;
  if (widened <= reverse) return reverse;
  std::string prompt =
      Res(2163) + " " + std::to_string(reverse) + " -" + " " + std::to_string(widened);
  if (levels.last != 0) prompt += "  < " + common::TrimStr(GroupKey(entries, levels, s)) + " >";
  prompt += "\r" + Res(2164) + " " + std::to_string(widened);
  return AnsweredYesToNo(prompt) ? widened : reverse;
}

void ReverseGroups(std::vector<OrderEntry>& entries, int32_t n, const SortLevels& levels,
                   int reverse) {
  // e runs to the last neighbour with the key of s, which needs the entries already sorted. For s
  // = 1 and count = 15, p goes from 1 to 7 and swaps with 15 down to 9, while 8 stays in the
  // middle.
  for (int32_t s = 1; s <= n;) {
    int32_t e = s;
    while (e < n && GroupKey(entries, levels, e + 1) == GroupKey(entries, levels, s)) ++e;
    const int32_t count = GroupReversalCount(entries, levels, s, e, reverse);
    for (int32_t p = s; p <= s - 1 + count / 2; ++p)
      std::swap(entries[static_cast<size_t>(p)],
                entries[static_cast<size_t>(s + count - 1 - (p - s))]);
    s = e + 1;
  }
}

void HandOverOrder(const std::vector<OrderEntry>& entries, int32_t n, const SortLevels& levels) {
  SortRecNo.assign(static_cast<size_t>(n) + 11, 0);
  Run2GroupKeys.assign(static_cast<size_t>(n) + 11, "");
  for (int32_t i = 1; i <= n; ++i) {
    SortRecNo[static_cast<size_t>(i)] = entries[static_cast<size_t>(i)].recNo;
    Run2GroupKeys[static_cast<size_t>(i)] = GroupKey(entries, levels, i);
  }
}

// The jury's cut; false when cancelled.
bool AskJuryCut(int32_t n, const std::string& typed) {
  if (!Run2JuryCut) return true;
  // Half the field, rounded up: 61 racers give 31.01 and so 31, 60 give 30.51 and so 30. A larger
  // reversal number is offered instead, for instance 35 with 60 racers.
  const int half = static_cast<int>(std::floor(n / 2.0 + 0.51));
  const std::string offered =
      common::LeadingNumber(common::TrimStr(typed)) > half ? typed : std::to_string(half);
  std::string answer;
  if (common::QueryInput(Res(4522), offered, 4, 3, 0, answer, Res(1100)) == 0) {
    Run2JuryCut = false;
    return false;
  }
  Run2Cut = static_cast<int>(std::nearbyint(common::LeadingNumber(common::TrimStr(answer))));
  return true;
}

void WriteOrderedRacers(int fileNo, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t recNo = SortRecNo[static_cast<size_t>(i)];
    racefile::RacerRec.SetBytes(common::GetRecord(fileNo, recNo));
    racefile::UnpackRacerRecord();
    cFLD[rf::Run2Start][1] = std::to_string(i);
    // The old mark goes before the new cut is applied, so a racer who now falls inside the cut
    // loses it, while other run-2 statuses stay there. With a cut of 30, positions 31 and up
    // become "DNQ".
    if (common::TrimStr(Field(rf::Run2Status)) == "DNQ") cFLD[rf::Run2Status][1] = "   ";
    if (Run2JuryCut && i > Run2Cut) cFLD[rf::Run2Status][1] = "DNQ";
    racefile::PackRacerRecord();
    common::PutRecord(fileNo, recNo, racefile::RacerRec.Bytes());
  }
}

// Racers left out lose the run-2 position and "DNQ" an earlier list gave them.
void ClearLeftOutRacers(int fileNo, const std::vector<int32_t>& leftOut) {
  for (const int32_t recNo : leftOut) {
    racefile::RacerRec.SetBytes(common::GetRecord(fileNo, recNo));
    // Looks at the raw record first, so records with nothing to clear are neither unpacked nor
    // rewritten.
    const bool stale = !common::TrimStr(racefile::RacerRec.Text(rf::Run2Start)).empty() ||
                       common::TrimStr(racefile::RacerRec.Text(rf::Run2Status)) == "DNQ";
    if (!stale) continue;
    racefile::UnpackRacerRecord();
    cFLD[rf::Run2Start][1] = "";
    if (common::TrimStr(Field(rf::Run2Status)) == "DNQ") cFLD[rf::Run2Status][1] = "   ";
    racefile::PackRacerRecord();
    common::PutRecord(fileNo, recNo, racefile::RacerRec.Bytes());
  }
}

bool WriteOrder(const std::string& path, int32_t n, const std::vector<int32_t>& leftOut) {
  return common::TrapErrors(kSource, [&] {
    common::FileNumberGuard racerFile(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength,
                                   common::FileAccess::ReadWrite);
    WriteOrderedRacers(racerFile.get(), n);
    ClearLeftOutRacers(racerFile.get(), leftOut);
  });
}

}  // namespace

bool ComputeRun2Order() {
  results::RptCancel = false;
  Run2GroupKeys.clear();
  Run2Cut = 0;
  const std::string path = racefile::RaceFilePath("RCR");
  const std::string scratchPath = racefile::RaceFilePath("DNF");
  // An older scratch file has to go even when this run refuses early, because its racers belong to
  // an earlier list.
  racefile::DeleteFileQuietly(scratchPath);
  common::ErrState = 0;

  const int32_t records = racefile::RacerFileRecordCount(path);
  if (records <= 0) {
    common::ShowMsgNo(3);
    return Refuse();
  }
  const SortLevels levels = LoadSortLevels();
  int reverse = 1;
  std::string typed;
  if (!ReversalNumber(levels, reverse, typed)) return Refuse();

  RacerReading reading = ReadRacers(path, scratchPath, records, levels);
  if (reading.missingTime) return Refuse();
  const int32_t n = static_cast<int32_t>(reading.entries.size()) - 1;
  RacerCount = n;

  // This sequence is fixed: the reversal finds groups as runs of neighbours, so it needs the
  // sorted entries, and WriteOrder takes its record numbers from the SortRecNo that HandOverOrder
  // fills.
  SortEntries(reading.entries, n, levels);
  ReverseGroups(reading.entries, n, levels, reverse);
  HandOverOrder(reading.entries, n, levels);
  if (!AskJuryCut(n, typed)) return Refuse();
  if (!WriteOrder(path, n, reading.leftOut)) return Refuse();
  if (!Run2JuryCut) Run2Cut = 0;
  return true;
}

void ResetRun2Order() {
  Run2OrderChoice = 0;
  Run2AppendNonFinishers = Run2IncludeDns = false;
  Run2DropNonFinishers = true;
  Run2JuryCut = false;
  Run2GroupKeys.clear();
  Run2Cut = 0;
}

}  // namespace startorder
