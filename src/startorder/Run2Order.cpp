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
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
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

struct OrderEntry {
  std::array<std::string, 6> keys;  // 1..5, six characters each
  float orderValue = 0;
  float startValue = 0;
  int32_t recNo = 0;
};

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

bool ComputeRun2Order() {
  using racefile::RacerCount;
  using racefile::SortRecNo;
  results::RptCancel = false;
  Run2GroupKeys.clear();
  Run2Cut = 0;
  auto refuse = [] {
    results::RptCancel = true;
    SortRecNo.clear();
    Run2GroupKeys.clear();
    return false;
  };
  const std::string path = racefile::RaceFilePath("RCR");
  const std::string scratchPath = racefile::RaceFilePath("DNF");
  racefile::DeleteFileQuietly(scratchPath);
  common::ErrState = 0;

  const int32_t records = racefile::RacerFileRecordCount(path);
  if (records <= 0) {
    common::ShowMsgNo(3);
    return refuse();
  }
  shell::LoadSortSettings();
  std::array<int, 6> levelFields{};
  std::array<bool, 6> ascending{};
  std::string lastLetter;
  size_t lastLevel = 0;
  for (size_t k = 1; k <= 5; ++k) {
    if (shell::SortKeyTable[k][1].empty() || shell::SortKeyFields[k] <= 0) continue;
    levelFields[k] = shell::SortKeyFields[k];
    ascending[k] = shell::SortKeyTable[k][2] == "A";
    lastLetter = shell::SortKeyTable[k][1];
    lastLevel = k;
  }

  // Number of racers to reverse.
  const bool byStartPosition = League() || SkiCross() || Run2OrderChoice != 0;
  int reverse = 1;
  std::string typed;
  if (byStartPosition) {
    reverse = Run2OrderChoice == 1 ? 0 : Run2OrderChoice == 2 ? 500 : 1;
    Run2JuryCut = false;
  } else if (!AskReversalCount(LevelName(lastLetter), reverse, typed)) {
    return refuse();
  }

  // Reading the racers.
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  const bool append = Run2AppendNonFinishers && !League() && !SkiCross();
  std::vector<OrderEntry> entries(1);
  std::vector<int32_t> leftOut;
  bool missingTime = false;
  common::TrapErrors(kSource, [&] {
    racefile::DefineRecordFields("RCR");
    common::FileNumberGuard racerFile(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength);
    common::FileNumberGuard scratch;
    int32_t scratchCount = 0;
    common::ProgressGuard progress(0, records, 1146, "None");
    for (int32_t r = 1; r <= records; ++r) {
      common::StepProgress();
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), r));
      if (racefile::RacerRec.IsDeleted()) continue;
      racefile::UnpackRacerRecord();
      if (!reports::RptIncZeroCards &&
          (Value(2) == 0 || (entry::IsSpecialCategory(Field(8)) && !recreational))) {
        leftOut.push_back(r);
        continue;
      }
      const std::string status = common::TrimStr(Field(12));
      if (Field(15) == "000.00") {
        bool take = League() && status != "DNS";
        if (!take)
          take = (Run2OrderChoice != 0 && !Run2DropNonFinishers) ||
                 (Run2OrderChoice == 0 && (League() || SkiCross()) && Run2IncludeDns);
        if (!take) {
          leftOut.push_back(r);
          if (append && (status == "DSQ" || status == "DNF" || status == "NPS" ||
                         (status == "DNS" && Run2IncludeDns))) {
            if (scratch.get() == 0) {
              scratch.reset(common::GetFreeFile());
              common::OpenFile(scratch.get(), scratchPath, common::FileMode::Random,
                               racefile::kRacerRecordLength);
            }
            common::PutRecord(scratch.get(), ++scratchCount, racefile::RacerRec.Bytes());
          }
          continue;
        }
      }
      if (common::TrimStr(Field(15)).empty()) {
        common::ShowMsgNo(16);
        missingTime = true;
        return;
      }
      OrderEntry entry;
      cFLD[19][1] = common::TrimStr(entry::BirthYearText());
      cFLD[3][1] = common::TrimStr(Field(3));
      cFLD[20][1] = common::TrimStr(Field(20));
      cFLD[8][1] = reports::NormaliseCategoryCode(common::TrimStr(Field(8)));
      for (size_t k = 1; k <= 5; ++k)
        if (levelFields[k] > 0 && levelFields[k] < racefile::kFieldRows)
          entry.keys[k] = Six(Field(levelFields[k]));
      entry.startValue = static_cast<float>(Value(6));
      entry.orderValue = byStartPosition ? entry.startValue : static_cast<float>(Value(15));
      entry.recNo = r;
      entries.push_back(entry);
    }
  });
  if (missingTime) return refuse();
  const int32_t n = static_cast<int32_t>(entries.size()) - 1;
  RacerCount = n;

  // Sorting.
  {
    common::ProgressGuard progress(0, n, 1147, "None");
    int advances = 0;
    common::DiminishingGapSort(
        n,
        [&](int i, int j) {
          if (advances <= i) {
            ++advances;
            common::StepProgress();
          }
          const OrderEntry& a = entries[static_cast<size_t>(i)];
          const OrderEntry& b = entries[static_cast<size_t>(j)];
          for (size_t k = 1; k <= 5; ++k) {
            if (levelFields[k] <= 0 || a.keys[k] == b.keys[k]) continue;
            return ascending[k] ? a.keys[k] > b.keys[k] : a.keys[k] < b.keys[k];
          }
          if (a.orderValue != b.orderValue) return a.orderValue > b.orderValue;
          return a.startValue < b.startValue;
        },
        [&](int i, int j) {
          std::swap(entries[static_cast<size_t>(i)], entries[static_cast<size_t>(j)]);
        });
  }

  // Groups, reversal counts with the tie question, and the reversal.
  auto groupKey = [&](int32_t p) {
    return lastLevel == 0 ? std::string() : entries[static_cast<size_t>(p)].keys[lastLevel];
  };
  for (int32_t s = 1; s <= n;) {
    int32_t e = s;
    while (e < n && groupKey(e + 1) == groupKey(s)) ++e;
    const int32_t size = e - s + 1;
    int32_t count = size;
    if (size > reverse) {
      count = reverse;
      if (reverse > 1) {
        const float cut = entries[static_cast<size_t>(s + reverse - 1)].orderValue;
        int32_t tied = 0;
        for (int32_t p = s + reverse; p <= e; ++p)
          if (entries[static_cast<size_t>(p)].orderValue == cut) ++tied;
        const int32_t widened = reverse + tied;
        if (widened > reverse) {
          std::string prompt =
              Res(2163) + " " + std::to_string(reverse) + " -" + " " + std::to_string(widened);
          if (lastLevel != 0) prompt += "  < " + common::TrimStr(groupKey(s)) + " >";
          prompt += "\r" + Res(2164) + " " + std::to_string(widened);
          if (AnsweredYesToNo(prompt)) count = widened;
        }
      }
    }
    for (int32_t p = s; p <= s - 1 + count / 2; ++p)
      std::swap(entries[static_cast<size_t>(p)],
                entries[static_cast<size_t>(s + count - 1 - (p - s))]);
    s = e + 1;
  }
  SortRecNo.assign(static_cast<size_t>(n) + 11, 0);
  Run2GroupKeys.assign(static_cast<size_t>(n) + 11, "");
  for (int32_t i = 1; i <= n; ++i) {
    SortRecNo[static_cast<size_t>(i)] = entries[static_cast<size_t>(i)].recNo;
    Run2GroupKeys[static_cast<size_t>(i)] = groupKey(i);
  }

  // Jury cut.
  if (Run2JuryCut) {
    const int half = static_cast<int>(std::floor(n / 2.0 + 0.51));
    const std::string offered =
        common::LeadingNumber(common::TrimStr(typed)) > half ? typed : std::to_string(half);
    std::string answer;
    if (common::QueryInput(Res(4522), offered, 4, 3, 0, answer, Res(1100)) == 0) {
      Run2JuryCut = false;
      return refuse();
    }
    Run2Cut = static_cast<int>(std::nearbyint(common::LeadingNumber(common::TrimStr(answer))));
  }

  // Writing the order; racers left out lose what an earlier list gave them.
  const bool written = common::TrapErrors(kSource, [&] {
    common::FileNumberGuard racerFile(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength,
                                   common::FileAccess::ReadWrite);
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t recNo = SortRecNo[static_cast<size_t>(i)];
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), recNo));
      racefile::UnpackRacerRecord();
      cFLD[7][1] = std::to_string(i);
      if (common::TrimStr(Field(13)) == "DNQ") cFLD[13][1] = "   ";
      if (Run2JuryCut && i > Run2Cut) cFLD[13][1] = "DNQ";
      racefile::PackRacerRecord();
      common::PutRecord(racerFile.get(), recNo, racefile::RacerRec.Bytes());
    }
    for (const int32_t recNo : leftOut) {
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), recNo));
      const bool stale = !common::TrimStr(racefile::RacerRec.Text(7)).empty() ||
                         common::TrimStr(racefile::RacerRec.Text(13)) == "DNQ";
      if (!stale) continue;
      racefile::UnpackRacerRecord();
      cFLD[7][1] = "";
      if (common::TrimStr(Field(13)) == "DNQ") cFLD[13][1] = "   ";
      racefile::PackRacerRecord();
      common::PutRecord(racerFile.get(), recNo, racefile::RacerRec.Bytes());
    }
  });
  if (!written) return refuse();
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
