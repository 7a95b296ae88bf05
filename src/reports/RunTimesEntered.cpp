/*
 * Scans the racer file record by record and stops at the first live racer with a time above zero
 * in the run's field.
 */
#include "reports/RunTimesEntered.h"

#include "common/FileNumbers.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace reports {

bool AnyRunTimeEntered(int run) {
  const int field = run == 1 ? rf::Run1Time : rf::Run2Time;
  common::FileNumberGuard file;
  const int number = common::GetFreeFile();
  const long long records = racefile::OpenRecordsIfPresent(number, racefile::RaceFilePath("RCR"),
                                                           racefile::kRacerRecordLength);
  // The guard gets the number only when the open succeeded; otherwise there is no file for it to
  // hold.
  if (common::IsFileOpen(number)) file.reset(number);
  racefile::RacerFileNo = static_cast<int16_t>(number);
  racefile::RacerRecord record;
  bool found = false;
  for (long long r = 1; r <= records && !found; ++r) {
    record.SetBytes(common::GetRecord(number, r));
    // A deleted racer's record can still hold a time, which must not count.
    if (record.IsDeleted()) continue;
    if (record.Single(field) > 0) found = true;
  }
  return found;
}

}  // namespace reports
