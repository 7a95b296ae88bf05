/*
 * Sorts the racers by time, then walks that order through the racer file, reading a record,
 * setting its total time and writing it back. The sort fills the shared SortRecNo and RacerCount,
 * which the loop depends on. Refusals come before the file is opened; an error inside the loop
 * leaves the totals already written.
 */
#include "results/RacerTotals.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "session/CalcState.h"

namespace rf = racefile::rf;

namespace results {

using racefile::cFLD;

namespace {

// The racer sort's time rule: "Y" takes the run-1 time, "N" both runs.
const char* SortTimeRule(bool oneRun) { return oneRun ? "Y" : "N"; }

}  // namespace

bool SetRacerTotals(std::string& path, bool oneRun) {
  RptCancel = false;
  path = racefile::RaceFilePath("RCR");
  if (racefile::SortRacersByValue(path, SortTimeRule(oneRun)) != 0) {
    RptCancel = true;
    return false;
  }
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    RptCancel = true;
    return false;
  }
  // The sort above has still been done, so its order is ready for the unofficial run.
  if (UnofficialMode) return true;

  const bool recreational = common::IsRecreationalRace(common::TrimStr(racefile::RaceCodex));
  bool announced = false;
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Random, racefile::kRacerRecordLength);
  for (int32_t k = 1; k <= racefile::RacerCount; ++k) {
    const int32_t recNo = racefile::SortRecNo[static_cast<size_t>(k)];
    racefile::RacerRec.SetBytes(common::GetRecord(file.get(), recNo));
    racefile::UnpackRacerRecord();
    if (!announced && !recreational && entry::IsSpecialCategory(cFLD[rf::Category][1])) {
      announced = true;
      common::QueryBox(common::GetResString(2267), common::GetResString(1100), "", common::CapOkay);
      RecRacersRemoved = true;
    }
    const std::string& run1 = cFLD[rf::Run1Time][1];
    const std::string& run2 = cFLD[rf::Run2Time][1];
    std::string total = run1;
    if (!oneRun) {
      // Times of 65.12 and 66.30 give 131.42. The limit is 999.995 because larger sums round to
      // 1000.00 and no longer fit three digits.
      const double sum = common::LeadingNumber(run1) + common::LeadingNumber(run2);
      // Two long runs may pass 999.99: the total then keeps all its digits.
      if (run1 == "000.00" || run2 == "000.00") total = "000.00";
      else total = sum < 999.995 ? common::STRNUM(sum, 3, 2) : common::STRNUM(sum, -4, 2);
    }
    cFLD[rf::TotalTime][1] = total;
    // The total sits only in cFLD until packing puts it into the record bytes that are written.
    racefile::PackRacerRecord();
    common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
  }
  return true;
}

}  // namespace results
