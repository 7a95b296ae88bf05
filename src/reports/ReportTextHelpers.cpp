#include "reports/ReportTextHelpers.h"

#include <cmath>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/JuryElevations.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"

namespace reports {

std::function<void()> ShowRacerOnEntryForm;

bool AnyRunTimeEntered(int run) {
  const int field = run == 1 ? 15 : 16;
  common::FileNumberGuard file;
  const int number = common::GetFreeFile();
  const long long records = racefile::OpenRecordsIfPresent(number, racefile::RaceFilePath("RCR"),
                                                           racefile::kRacerRecordLength);
  if (common::IsFileOpen(number)) file.reset(number);
  racefile::RacerFileNo = static_cast<int16_t>(number);
  racefile::RacerRecord record;
  bool found = false;
  for (long long r = 1; r <= records && !found; ++r) {
    record.SetBytes(common::GetRecord(number, r));
    if (record.IsDeleted()) continue;
    if (record.Single(field) > 0) found = true;
  }
  return found;
}

bool LoadRacerByKey(const std::string& name, const std::string& card) {
  if (common::TrimStr(name).empty()) return true;
  racefile::cFLD[1][1] = name;
  racefile::cFLD[2][1] = card;
  racers::FindRacerInIndex();
  if (racers::IndexPos <= 0) return true;
  const auto at = static_cast<size_t>(racers::IndexPos);
  if (at >= racers::RacerRecNos.size()) return true;
  if (racefile::ReadRacerRecord(racers::RacerRecNos[at]) != 0) return false;
  if (ShowRacerOnEntryForm) ShowRacerOnEntryForm();
  return true;
}

int CharsToTwips(int characters) { return characters * 136; }

std::string GetDisciplinePoints(const std::string& discipline) {
  int field = 0;
  if (discipline == "D") field = 27;
  else if (discipline == "S") field = 28;
  else if (discipline == "G") field = 29;
  else if (discipline == "SG") field = 30;
  else if (discipline == "SC" || discipline == "AC") field = 31;
  else if (discipline == "SX") field = 32;
  else if (discipline == "KK") field = 33;
  if (field == 0) return "";
  if (field == 32) SxSeedRank = racefile::cFLD[34][1];
  return racefile::cFLD[static_cast<size_t>(field)][1];
}

int RoundPointsUp(double value) {
  // The ski cross figures rest on a whole number counting one higher (680 gives 681, the
  // default points limit is one more than the starters), so that stays. A fraction of .9951
  // and above no longer lifts two. A quotient such as 3400 / 5 may carry noise in its last
  // bits: it still counts as the whole number.
  const double nearest = std::nearbyint(value);
  if (std::fabs(value - nearest) <= 1e-6) return static_cast<int>(nearest) + 1;
  return static_cast<int>(std::ceil(value));
}

void ResetReportTextState() {
  SxSeedRank.clear();
  ShowRacerOnEntryForm = nullptr;
  ResetFinishElevations();
}

}  // namespace reports
