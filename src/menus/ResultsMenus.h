#pragma once
// The official and unofficial results menus: their load (titles by race kind and mode, the
// print items by the start lists), the file check of the results commands, and the four
// print commands as both looks call them, which hand over to the results command.
// These and the report menu's results commands (menus/ReportCommands) hand over to
// results::ResultsReport; the report menu hands a league race's official results to
// league::LeagueReport once ValidateLeagueRace has passed. The official results take their
// kind from the discipline alone; the training kind is the unofficial results'
// (menus::UfcTrainingReport).
#include "shell/MenuState.h"

namespace menus {

// Header with race level, discipline and gender, racers, weather (not for league races)
// and a readable racer file; the failing check has shown its message.
bool CheckResultFiles();

void OfficialMenuLoad();
void UnofficialMenuLoad();

// Official results: jury data needed (message 9); a recreational codex longer than 7 goes
// to the unofficial writer, which then stores the official results file. The kind comes
// from the discipline alone ("Y" downhill and super-G, else "N"): a training choice of the
// unofficial results never turns them into training times. A cancelled or refused report
// leaves the official menu for the report menu.
void MenuPrintOfficialTwoRun(shell::MenuForm form);
void MenuPrintOfficialOneRun(shell::MenuForm form);

// Unofficial results after CheckResultFiles; a speed race chosen as training prints the
// training kind "T".
void MenuPrintUnofficialTwoRun(shell::MenuForm form);
void MenuPrintUnofficialOneRun(shell::MenuForm form);

}  // namespace menus
