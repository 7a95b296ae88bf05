#pragma once
// The points update: a new points list gives the racers of the open race their new seed
// points in a copy of the race. The list is imported into the pick database, the open race
// is copied into a new race of another name in the same folder, the operator chooses the
// new race's discipline, every racer of the copy takes the points the list holds for its
// name and card (999.00, and 0.00 in ski cross, when the list does not hold it: those
// racers are listed in an information report), and the new race is left open.
#include <functional>
#include <string>

namespace points {

// Shows the update options window (frmOptUpd) modally; the program installs it. Not
// installed: the options count as cancelled.
extern std::function<void()> ShowUpdateOptionsDialog;

// The command of UPDATE RACERS POINTS. setCallerVisible hides the calling menu window at
// the start and shows it again on every way out (empty: no window to hide).
//
// The new race's name is one base name without separators, wildcards or full stops, made
// in the race folder (message 122 otherwise, and asked again); overwriting a race of that
// name deletes only that race's known files. A cancel at the discipline question keeps the
// new race's discipline as copied and finishes the update, so the open race, its files and
// the main window's caption always agree. A para event takes its factor table along, and
// run times copied into it carry the factors of a new discipline. A race without a header
// gets none made up from other fields.
void MenuUpdateRacersPoints(const std::function<void(bool visible)>& setCallerVisible = {});

// The known files of a race, by extension, that overwriting a race deletes.
inline constexpr const char* kRaceFileExtensions =
    "RCR,HDR,JRY,FOR,WTH,SNS,MSR,LGR,FAC,DRW,INC,SRT,LST,PTS,LBL,CRD,SDW,SMF,TMP,RN1,RN2,RC1,"
    "RC2,TRN,CLC,UFC,OFC,SD2,SD3,SD6,SD7,OLD,mdb";

// A name that names one race file set in the race folder: not blank, without "/", "\",
// ":", wildcards, full stops, commas, semicolons or control characters.
bool IsSafeRaceName(const std::string& name);

// Hooks emptied (tests).
void ResetPointsUpdateState();

}  // namespace points
