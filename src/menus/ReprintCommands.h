#pragma once
// The reprint menu's commands as both looks call them: each shows a report file the race
// already has in the viewer, without writing it anew; the run lists offer their compressed
// copies. The menu's enabling follows the files that exist (empty ones too).
#include "shell/MenuState.h"

namespace menus {

void MenuReprintCompetitorList(shell::MenuForm form);
void MenuReprintPointsList(shell::MenuForm form);
void MenuReprintTimeCardLabels(shell::MenuForm form);
void MenuReprintEntryCards(shell::MenuForm form);
void MenuReprintRun1List(shell::MenuForm form);
void MenuReprintRun2List(shell::MenuForm form);
void MenuReprintTrainingTimes(shell::MenuForm form);
void MenuReprintPenaltyReport(shell::MenuForm form);
void MenuReprintUnofficialResults(shell::MenuForm form);
void MenuReprintOfficialResults(shell::MenuForm form);

// The reprint window's captions by race kind (load) and enabling by files (activation).
void ReprintMenuLoad();
void ReprintMenuActivate();

}  // namespace menus
