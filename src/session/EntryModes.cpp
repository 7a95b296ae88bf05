/*
 * Defines the globals that tell the entry form what it edits, and clears them in one call.
 * ResetEntryModes chains only the bool flags; the text RecType and the int RunNumber are cleared
 * by statements of their own.
 */
#include "session/EntryModes.h"

namespace entry {

std::string RecType;
bool AddRacerMode = false;
bool EditRacerMode = false;
bool DeleteRacerMode = false;
bool ChangeNameMode = false;
bool BibEntryMode = false;
bool LateEntryMode = false;
bool ChangeStartMode = false;
bool RunTimeMode = false;
int RunNumber = 0;
bool TrainingRun2Mode = false;
bool CategoryFromBirthYear = false;
bool SkipBlankBibMessage = false;

void ResetEntryModes() {
  RecType.clear();
  AddRacerMode = EditRacerMode = DeleteRacerMode = ChangeNameMode = false;
  BibEntryMode = LateEntryMode = ChangeStartMode = RunTimeMode = false;
  RunNumber = 0;
  TrainingRun2Mode = CategoryFromBirthYear = SkipBlankBibMessage = false;
}

}  // namespace entry
