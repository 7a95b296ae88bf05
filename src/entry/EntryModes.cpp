/*
 * Keeps the record type, the entry mode flags and the run number that the entry code shares, and
 * returns them all to blank, false and zero together.
 */
#include "entry/EntryModes.h"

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

void ResetEntryModes() {
  RecType.clear();
  AddRacerMode = EditRacerMode = DeleteRacerMode = ChangeNameMode = false;
  BibEntryMode = LateEntryMode = ChangeStartMode = RunTimeMode = false;
  RunNumber = 0;
}

}  // namespace entry
