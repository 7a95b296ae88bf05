/*
 * Holds the values that the racer commands and windows pass to one another, set to their state at
 * program start. ResetState gives each of them the same value again, so a variable added here
 * needs a line there too.
 */
#include "racers/RacerState.h"

namespace racers {

std::vector<int32_t> RacerRecNos;
int32_t IndexPos = 0;
int32_t IndexBound = 0;

std::string PickedRacerName;
std::string PickedRacerCode;
int32_t PickedRecordNo = 0;
std::string EnteredCardCode;

bool PickListActive = false;
int PickListPosition = 0;
bool PickManyEmpty = false;
int LastAutoBib = 0;
int LastAutoStart = 0;
bool PickListReload = false;
bool PickListByName = false;

bool RacersPicked = false;
bool NameDialogArmed = false;
std::string ScSeedDiscipline;
std::string SxSeedRank;

bool RunTimeSaved = false;
bool RecordChanged = false;
bool SkipNextFocus = false;

std::string ViewerDbPath;

std::function<void(const std::string&)> SetLeagueCategory;
std::function<bool(const std::string&, double&)> ParaFactorOf;
std::function<void()> ClearEntryForm;

void ResetState() {
  // Only this half of the index is emptied; the keys and counts in racefile stay, so the index has
  // to be built again before use.
  RacerRecNos.clear();
  IndexPos = IndexBound = 0;
  PickedRacerName.clear();
  PickedRacerCode.clear();
  PickedRecordNo = 0;
  EnteredCardCode.clear();
  PickListActive = false;
  PickListPosition = 0;
  PickManyEmpty = false;
  LastAutoBib = LastAutoStart = 0;
  PickListReload = false;
  PickListByName = false;
  RacersPicked = false;
  NameDialogArmed = false;
  ScSeedDiscipline.clear();
  SxSeedRank.clear();
  RunTimeSaved = false;
  RecordChanged = false;
  SkipNextFocus = false;
  ViewerDbPath.clear();
  // An empty link means its step is skipped, as SaveRacerRecord does with ClearEntryForm.
  SetLeagueCategory = nullptr;
  ParaFactorOf = nullptr;
  ClearEntryForm = nullptr;
}

}  // namespace racers
