/*
 * Fetches a racer's record through the racer index, with cFLD serving both as the search key and
 * as the place the record is read into.
 */
#include "reports/EntryFormRacerLoad.h"

#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace reports {

std::function<void()> ShowRacerOnEntryForm;

bool LoadRacerByKey(const std::string& name, const std::string& card) {
  if (common::TrimStr(name).empty()) return true;
  // The search takes its key from cFLD, so both fields are overwritten even when no racer is
  // found.
  racefile::cFLD[rf::Name][1] = name;
  racefile::cFLD[rf::Card][1] = card;
  racers::FindRacerInIndex();
  if (racers::IndexPos <= 0) return true;
  const auto at = static_cast<size_t>(racers::IndexPos);
  if (at >= racers::RacerRecNos.size()) return true;
  if (racefile::ReadRacerRecord(racers::RacerRecNos[at]) != 0) return false;
  if (ShowRacerOnEntryForm) ShowRacerOnEntryForm();
  return true;
}

}  // namespace reports
