/*
 * Writes a race's SD7 and SD3 files and leaves its classified racers sorted in shared arrays.
 * WriteResultDataFiles starts a DataStep, whose Run sends racers without a total to SD7 through
 * NotClassifiedLine and the others through Classify into entries_, then writes the counts to SD3
 * and calls Sort. The racer helpers read the global cFLD fields, so they work on whichever record
 * was unpacked last. A refused run is reported through results::RptCancel, which the caller's
 * result is taken from.
 */
#include "output/ResultDataFiles.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/Dates.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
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
#include "reports/SortKeys.h"
#include "reports/SortSettings.h"
#include "results/ClassifiedRacers.h"
#include "results/PenaltyRanking.h"
#include "results/ResultLineText.h"
#include "session/CalcState.h"
#include "skicross/SkiCrossRanks.h"

namespace rf = racefile::rf;

namespace output {

namespace {

std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

std::string Trim(int field) { return common::TrimStr(Fld(field)); }

// One classified racer of the list: six-character key texts, the two sort values, his
// record number.
struct Entry {
  // Keys use slots 1 to 5, matching SortKeyFields; slot 0 stays empty.
  std::array<std::string, 6> keys;
  float value = 0;
  float value2 = 0;
  int recNo = 0;
};

// The first field counts only when it holds four characters; otherwise, or when its expansion is
// empty, the second field is used.
std::string BirthYear() {
  std::string year;
  if (Trim(rf::BirthYear).size() == 4) year = common::ExpandBirthYear(Fld(rf::BirthYear));
  if (year.empty()) year = common::ExpandBirthYear(Fld(rf::BirthYear2));
  return year;
}

// A time that reads as zero becomes an empty field, not "0.00".
std::string RunTime(int field) {
  return common::LeadingNumber(Fld(field)) > 0 ? Trim(field) : std::string();
}

// Counts of one pass: starters of each run and the status counts by run (DNS, DNF, DSQ).
struct Counts {
  int starters1 = 0;
  int starters2 = 0;
  std::array<std::array<int, 3>, 3> status{};  // [run][0 DNS, 1 DNF, 2 DSQ]
};

// Any other status gives -1, and Run then leaves it out of the status counts.
int StatusIndex(const std::string& status) {
  if (status == "DNS") return 0;
  if (status == "DNF") return 1;
  if (status == "DSQ") return 2;
  return -1;
}

class DataStep {
 public:
  DataStep(std::string racerPath, std::string kind, bool oneRun)
      : racerPath_(std::move(racerPath)), kind_(std::move(kind)), oneRun_(oneRun) {}

  bool Run();

 private:
  // A write that failed: the run is refused, the old files and the calculation's stay.
  bool Fail() {
    common::ShowMsgNoAboutFile(43);
    results::RptCancel = true;
    results::RptCancelKeepFiles = true;
    return false;
  }
  bool Write(int& file, const std::string& path, const std::string& line) {
    std::string text = line;
    return common::RWFILE(file, path, "W", text) == 0;
  }
  // False when the run stops at this racer (points check).
  bool Classify(int recNo);
  void Sort();

  std::string racerPath_, kind_;
  bool oneRun_;
  Counts counts_;
  int zeroPoints_ = 0;
  bool recreational_ = false;
  bool skiCross_ = false;
  std::vector<Entry> entries_;
};

// Refuses the run at the fourth racer with zero race points, unless the race is recreational or
// its level is SRS. Otherwise it counts the unpacked racer, tidies his fields and appends his sort
// entry.
bool DataStep::Classify(int recNo) {
  if (!recreational_) {
    if (common::LeadingNumber(Fld(rf::RacePoints)) == 0 && racefile::RaceLevel != "SRS")
      ++zeroPoints_;
    if (zeroPoints_ > 3) {
      // Only kind "Y" asks first. Answers 0 and 2 cancel here; any other answer falls through to
      // message 17 and asks for a recalculation, so no answer lets the run go on.
      if (kind_ == "Y") {
        const int answer = common::QueryBox(common::GetResString(2172), common::GetResString(1100),
                                            common::GetResString(2143), common::GetResString(2142));
        if (answer == 0) {
          results::RptCancel = true;
          return false;
        }
        if (answer == 2) {
          common::ShowMsgNo(40);
          common::ShowMsgNo(41);
          results::RptCancel = true;
          return false;
        }
      }
      common::ShowMsgNo(17);
      results::RecalcNeeded = true;
      results::RptCancel = true;
      return false;
    }
  }
  // A classified racer counts as a starter of both runs, in a one-run race too.
  ++counts_.starters1;
  ++counts_.starters2;
  // The fields are cleaned in cFLD before the keys are cut from them below, so stray blanks cannot
  // split a group.
  Fld(rf::BirthYear) = common::TrimStr(racefile::BirthYearText());
  Fld(rf::Club) = Trim(rf::Club);
  Fld(rf::Nation) = Trim(rf::Nation);
  Fld(rf::Category) = racefile::NormaliseCategoryCode(Trim(rf::Category));
  Entry e;
  for (size_t k = 1; k <= 5; ++k) {
    const int field = shell::SortKeyFields[k];
    if (field <= 0) continue;
    // Keys are cut or padded to six characters: "AUT" becomes "AUT" and three blanks.
    std::string key = Fld(field).substr(0, 6);
    key.resize(6, ' ');
    e.keys[k] = key;
  }
  // Ski cross is ordered by race rank, other disciplines by total time.
  e.value =
      static_cast<float>(common::LeadingNumber(Fld(skiCross_ ? rf::SxRaceRank : rf::TotalTime)));
  e.value2 = static_cast<float>(common::LeadingNumber(Fld(rf::Run1Start)));
  e.recNo = recNo;
  entries_.push_back(e);
  return true;
}

// Orders entries_ from index 1 by the keys in use, then by value, then by start position. It sorts
// small items and moves the full entries once at the end.
void DataStep::Sort() {
  const int n = static_cast<int>(entries_.size()) - 1;
  // The keys in use and their directions, read once; the sort exchanges one small item per
  // racer and reaches the keys through the racer's place, the same comparisons deciding.
  std::array<int, 6> direction{};  // 1 ascending, -1 descending, 0 not a key
  for (size_t k = 1; k <= 5; ++k)
    if (shell::SortKeyFields[k] > 0) direction[k] = shell::SortKeyTable[k][2] == "A" ? 1 : -1;
  struct Item {
    float value, value2;
    size_t place;
  };
  std::vector<Item> items(entries_.size());
  for (size_t i = 1; i < entries_.size(); ++i)
    items[i] = {entries_[i].value, entries_[i].value2, i};
  // The comparison answers true when the two items stand in the wrong order, and false for a full
  // tie.
  common::DiminishingGapSort(
      n,
      [&](int i, int j) {
        const Item& a = items[static_cast<size_t>(i)];
        const Item& b = items[static_cast<size_t>(j)];
        for (size_t k = 1; k <= 5; ++k) {
          if (direction[k] == 0) continue;
          const std::string& keyA = entries_[a.place].keys[k];
          const std::string& keyB = entries_[b.place].keys[k];
          if (keyA == keyB) continue;
          return direction[k] > 0 ? keyB < keyA : keyA < keyB;
        }
        if (a.value != b.value) return b.value < a.value;
        // Equal values put the later starter first: with 71.20 for both start 5 and start 12,
        // start 12 is listed above start 5.
        return a.value2 < b.value2;
      },
      [&](int i, int j) {
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
      });
  std::vector<Entry> sorted(entries_.size());
  for (size_t i = 1; i < entries_.size(); ++i) sorted[i] = std::move(entries_[items[i].place]);
  entries_ = std::move(sorted);
}

// Goes through the racer file once, writing SD7 on the way, and starts SD3 only after SD7 has
// closed properly.
bool DataStep::Run() {
  common::ClearFileFailure();
  const std::string sd7Path = racefile::RaceFilePath("SD7");
  const std::string sd3Path = racefile::RaceFilePath("SD3");
  recreational_ = common::IsRecreationalRace(racefile::RaceCodex);
  skiCross_ = common::TrimStr(racefile::RaceDiscipline) == "SX";
  std::string unused;
  int sd7 = common::GetFreeFile();
  common::RWFILE(sd7, sd7Path, "OW", unused);
  struct Closer {
    int& file;
    // A run that stops before its end leaves the old SD7.
    ~Closer() { common::DiscardFile(file); }
  } closeSd7{sd7};

  common::FileNumberGuard racers(common::GetFreeFile());
  const int records = static_cast<int>(
      racefile::OpenRecordsIfPresent(racers.get(), racerPath_, racefile::kRacerRecordLength));
  racefile::RacerRecordCount = records;
  racefile::RacerCount = records;
  // The shared arrays are indexed from 1 and get spare room: 200 records give 211 slots.
  const size_t size = static_cast<size_t>(records) + 11;
  racefile::SortRecNo.assign(size, 0);
  racefile::SortValue.assign(size, 0.0f);
  results::SortValue2.assign(size, 0.0f);
  // With no records SD7 is written empty and SD3 is left as it was.
  if (records == 0) return common::RWFILE(sd7, sd7Path, "C", unused) == 0 || Fail();

  entries_.reserve(size);
  // A placeholder fills index 0, so racers start at 1 as in the shared arrays.
  entries_.emplace_back();
  for (int recNo = 1; recNo <= records; ++recNo) {
    racefile::RacerRec.SetBytes(common::GetRecord(racers.get(), recNo));
    racefile::UnpackRacerRecord();
    // Deleted records, racers without a card number and, outside recreational races, special
    // categories appear in neither the files nor the counts.
    if (racefile::RacerRec.IsDeleted()) continue;
    if (common::LeadingNumber(Trim(rf::Card)) == 0) continue;
    if (!recreational_ && entry::IsSpecialCategory(Fld(rf::Category))) continue;
    // The total is compared as text, so only exactly "000.00" means not classified. A ranked ski
    // cross DNF has such a total and still goes on to Classify.
    if (Fld(rf::TotalTime) == "000.00" && !skicross::IsRankedSkiCrossDnf()) {
      int run = 1;
      const std::string line = NotClassifiedLine(run);
      if (!Write(sd7, sd7Path, line)) return Fail();
      ++counts_.starters1;
      // A racer who went out in run 2 counts as a starter of both runs.
      if (run == 2) ++counts_.starters2;
      // The third field holds the status with its run digit, so "DNF2" is cut to "DNF".
      const std::string status = common::SplitAt(line, ';')[2].substr(0, 3);
      const int index = StatusIndex(status);
      if (index >= 0) ++counts_.status[static_cast<size_t>(run)][static_cast<size_t>(index)];
      continue;
    }
    if (!Classify(recNo)) return false;
  }
  if (common::RWFILE(sd7, sd7Path, "C", unused) != 0) return Fail();

  // Take 48 classified racers, run 1 with 2 DNS, 5 DNF and 1 DSQ, and run 2 with 3 DNF and 1 DSQ.
  // Then n2 is 4 and n is 12, with 60 and 52 starters, giving "1;1;48;12;2;5;1" and
  // "1;2;48;0;0;3;1".
  const auto& c = counts_.status;
  const int n2 = c[2][0] + c[2][1] + c[2][2];
  const int n = c[1][0] + c[1][1] + c[1][2] + n2;
  auto text = [](int v) { return std::to_string(v); };
  const std::vector<std::string> sd3Lines = {
      kind_, Sd3RunsLine(oneRun_),
      "1;1;" + text(counts_.starters1 - n) + ";" + text(n) + ";" + text(c[1][0]) + ";" +
          text(c[1][1]) + ";" + text(c[1][2]),
      "1;2;" + text(counts_.starters2 - n2) + ";0;" + text(c[2][0]) + ";" + text(c[2][1]) + ";" +
          text(c[2][2])};
  int sd3 = common::GetFreeFile();
  common::RWFILE(sd3, sd3Path, "OW", unused);
  bool written = true;
  for (const std::string& line : sd3Lines)
    if (written && !Write(sd3, sd3Path, line)) written = false;
  if (!written) {
    common::DiscardFile(sd3);
    return Fail();
  }
  if (common::RWFILE(sd3, sd3Path, "C", unused) != 0) return Fail();

  // Until here RacerCount held the number of records; now it is the number of classified racers,
  // without the placeholder.
  racefile::RacerCount = static_cast<int32_t>(entries_.size()) - 1;
  if (racefile::RacerCount == 0) return true;
  Sort();
  for (size_t j = 1; j < entries_.size(); ++j) {
    racefile::SortRecNo[j] = entries_[j].recNo;
    racefile::SortValue[j] = entries_[j].value;
    results::SortValue2[j] = entries_[j].value2;
  }
  return true;
}

}  // namespace

// Builds the 19-field line of the unpacked racer and sets statusRun to the run that put him out.
// National and league races leave card, nation and points empty, and give the card in field 17 and
// the club in field 19.
std::string NotClassifiedLine(int& statusRun) {
  // A league race's racers hold national cards, as in the ranked lines.
  const bool nat = racefile::RaceLevel == "NAT" || racefile::RaceLevel == "LGR";
  const std::string discipline = racefile::RaceDiscipline;
  const bool oneRunSpeed =
      (discipline == " D" || discipline == "SG" || common::TrimStr(discipline) == "D") &&
      !racefile::TwoRunSpeedRace;
  const std::string status1 = Trim(rf::Run1Status);
  std::string code, status;
  // A run-1 status counts only when it begins with D; everything else is taken as run 2.
  if (!status1.empty() && status1[0] == 'D') {
    statusRun = 1;
    status = status1;
    // A one-run speed race writes "DNF", other races "DNF1".
    code = status1 + (oneRunSpeed ? "" : "1");
  } else {
    statusRun = 2;
    status = Trim(rf::Run2Status);
    code = status + "2";
  }
  const std::string gate =
      status == "DSQ" ? Trim(statusRun == 1 ? rf::Run1Gate : rf::Run2Gate) : "";
  std::string last, first;
  common::SplitRacerName(Fld(rf::Name), last, first);
  std::string points;
  if (!nat) {
    double value = common::LeadingNumber(Fld(rf::SeedPoints));
    // Values above 999.99 are written from 999.
    if (value > 999.99) value = 999;
    points = common::STRNUM(value, -3, 2);
  }
  const std::string card = Trim(rf::Card);
  const std::vector<std::string> fields = {"1",
                                           Trim(rf::Gender),
                                           code,
                                           gate,
                                           Trim(rf::Bib),
                                           Trim(rf::Run1Start),
                                           nat ? "" : card,
                                           results::Sd6Text(last),
                                           results::Sd6Text(first),
                                           BirthYear(),
                                           nat ? "" : results::Sd6Text(Trim(rf::Nation)),
                                           points,
                                           "",
                                           "",
                                           RunTime(rf::Run1Time),
                                           RunTime(rf::Run2Time),
                                           nat ? card : "",
                                           "",
                                           nat ? results::Sd6Text(Trim(rf::Club)) : ""};
  std::string line;
  // Empty fields keep their semicolons, so later fields stay in position.
  for (size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ";") + fields[i];
  return line;
}

std::string Sd3RunsLine(bool oneRun) { return oneRun ? "Y" : "N"; }

// Writes nothing in unofficial mode. Kind "T" only builds sort keys, by run-1 start ascending, and
// leaves both files alone.
bool WriteResultDataFiles(const std::string& racerPath, const std::string& kind, bool oneRun) {
  if (results::UnofficialMode) return true;
  if (kind == "T") {
    int groupField = 0;
    reports::BuildSortKeys("", rf::Run1Start, "A", groupField);
    return !results::RptCancel;
  }
  DataStep step(racerPath, kind, oneRun);
  step.Run();
  // Run's own result is not needed, since its refusals set RptCancel. The flag is not cleared
  // here, so one left set by earlier work also refuses.
  return !results::RptCancel;
}

// Until this has run, the results code's hook does not point to this step.
void InstallResultDataStep() { results::ResultDataStep = WriteResultDataFiles; }

}  // namespace output
