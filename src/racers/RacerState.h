#pragma once
// What the racer commands share with the entry form and the racer windows: the racer index's
// own members (the keys, RacerCount and RacerRecordCount live with the racer record, since
// the value sorts share them), the racer chosen from a pick list, the pick windows' flags
// and the choices the picker and the seed-points window leave for the entry form.
// Record numbers and counts are 32-bit: a racer file of any size indexes whole.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace racers {

// The racer index (with racefile::SortKey, RacerCount, RacerRecordCount).
extern std::vector<int32_t> RacerRecNos;  // record number of SortKey(k), same bounds
extern int32_t IndexPos;                  // position found by the last look-up, 0 none
extern int32_t IndexBound;                // where a racer not found would be inserted

// The racer chosen in the pick list (frmPickList) for the entry form.
extern std::string PickedRacerName;  // 40 characters
extern std::string PickedRacerCode;  // 7 characters
extern int32_t PickedRecordNo;
extern std::string EnteredCardCode;

// Pick windows.
extern bool PickListActive;   // frmPickList or frmPickMany loaded
extern int PickListPosition;  // line to select at the next activation, -1 none
extern bool PickManyEmpty;    // left through Exit with nothing chosen
extern int LastAutoBib;       // highest bib of the race's racers at the list's load
extern int LastAutoStart;     // highest run-1 start position
extern bool PickListReload;
extern bool PickListByName;  // the draw modes' list in name order

// The racer picker (frmPickRacer) and adding picked racers.
extern bool RacersPicked;     // a racer was actually added at the picker's Exit
extern bool NameDialogArmed;  // the entry form's name box opens the name dialog next
// Which points seed a combined race: "" not chosen, the race's own "SC"/"AC", "SG", " D".
extern std::string ScSeedDiscipline;
// The ski cross seed rank of the racer being entered.
extern std::string SxSeedRank;

// Entry-form flags the racer routines read or leave (the entry form owns their meaning).
extern bool RunTimeSaved;   // the entry form's save in run-time entry: write by SortRecNo
extern bool RecordChanged;  // the entry form has unsaved changes
extern bool SkipNextFocus;  // the entry form passes over its next focus event once

// The racer viewer's database file (race folder + race name, extension "mdb").
extern std::string ViewerDbPath;

// Links to routines of later subsystems; unset, the step is left out.
// The league object takes the category of a racer added in a league race.
extern std::function<void(const std::string& category)> SetLeagueCategory;
// The para factor of a racer's class for the race discipline, false when it has none.
extern std::function<bool(const std::string& group, double& factor)> ParaFactorOf;
// The entry form empties its boxes after a run-time save.
extern std::function<void()> ClearEntryForm;

// Back to the start of a program run (tests call it between cases).
void ResetState();

}  // namespace racers
