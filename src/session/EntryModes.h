#pragma once
// What the entry form edits: the record type and the entry-mode flags, set by the menu
// commands before the form opens and read by the field tables and the form.
#include <string>

namespace entry {

extern std::string RecType;  // "HDR", "JRY", "FOR", "WTH", "RCR"
extern bool AddRacerMode;
extern bool EditRacerMode;
extern bool DeleteRacerMode;
extern bool ChangeNameMode;
extern bool BibEntryMode;
extern bool LateEntryMode;
extern bool ChangeStartMode;
extern bool RunTimeMode;
extern int RunNumber;               // 0 no run, 1 or 2
extern bool TrainingRun2Mode;       // run-2 times are training times: run 1 bars nobody
extern bool CategoryFromBirthYear;  // the racer's category is worked out from the birth year
extern bool SkipBlankBibMessage;    // the next empty bib is refused without a message

// Every flag clear, RunNumber 0, RecType empty.
void ResetEntryModes();

}  // namespace entry
