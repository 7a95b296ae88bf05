#pragma once
// The start-list commands of the report menu and of its start-list sub-menus, as both
// looks call them. The lists themselves belong to the start order: each command hands
// them the hiding of its window and the way back to it.
// The tabbed menu's report and start-list pages are wired to the same commands (menus/TabMenu).
#include "shell/MenuState.h"

namespace menus {

// Run 1 of a two-run race (flags "N", "Y").
void MenuPrintRun1StartList(shell::MenuForm form);
// The race start list: a one-run list, or the run 1 / run 2 sub-menu for a downhill or
// super-G run in two runs.
void MenuShowRaceStartListsMenu(shell::MenuForm form);
// The training start list (flags "Y", "N").
void MenuPrintTrainingStartList(shell::MenuForm form);
// The report menu's run-1 list, after the question before deleting the draw file and every
// later list and result; the start lists sub-menu in downhill and super-G races.
void MenuReportRun1StartList(shell::MenuForm form);
// The run-2 start list, from the sub-menu and from the report menu.
void MenuPrintRun2StartList(shell::MenuForm form);
// The report menu's run-2 item: the run-2 start list; when the calling window's run-2
// button reads "&TRAINING TIMES REPORT" (downhill and super-G), the training times.
void MenuReportRun2StartList(shell::MenuForm form);
// A downhill or super-G race.
bool SpeedRace();

}  // namespace menus
