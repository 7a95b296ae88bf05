#pragma once
// The report menu's competitor report as both looks call it, and the report menu's
// captions by race kind (its load). The results commands come with the results writers.
#include "shell/MenuState.h"

namespace menus {

// Column and sort presets ("XNP"/"N" under FIS rules, else "XC"/"C", mode "LST"), the
// report options with the blank-points choice, the bib question, the sort options for the
// competitor list, then the list with seed points in the viewer. Jury data are needed
// outside league races (message 9).
void MenuCompetitorReport(shell::MenuForm form);

void ReportMenuLoad();

}  // namespace menus
