/*
 * Gathers the resets of the separate state modules into two levels. Neither function calls the
 * other, so a complete reset takes both.
 */
#include "session/SessionReset.h"

#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/ProgramFacts.h"
#include "session/RaceFacts.h"
#include "session/ShellState.h"

namespace session {

void ResetRaceState() {
  results::ResetCalcState();
  ResetRaceFacts();
  racefile::IniFilePath.clear();
  racefile::IniSectionLength = 0;
}

void ResetProgramState() {
  entry::ResetEntryModes();
  shell::ResetMainWindowState();
}

}  // namespace session
