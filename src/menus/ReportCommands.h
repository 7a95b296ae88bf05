#pragma once
// The report menu's competitor report and results commands as both looks call them, and
// the report menu's captions by race kind (its load).
#include <string>

#include "shell/MenuState.h"

namespace menus {

// The unofficial results of a downhill or super-G are printed as training times; set by
// the unofficial results command, cleared when the training times leave the viewer.
extern bool UfcTrainingReport;

// Column and sort presets ("XNP"/"N" under FIS rules, else "XC"/"C", mode "LST"), the
// report options with the blank-points choice, the bib question, the sort options for the
// competitor list, then the list with seed points in the viewer. Jury data are needed
// outside league races (message 9).
void MenuCompetitorReport(shell::MenuForm form);

// Official results: a technical race or a speed race in two runs opens the official
// results menu; a one-run speed race prints at once (the unofficial writer for a
// recreational race). The league team report belongs to the league and is not offered.
void MenuOfficialResultsReport(shell::MenuForm form);

// Unofficial results: the title question (none for a recreational race), for a speed race
// training or race, for league and ski cross races the total or best-of basis; then the
// unofficial results menu. Any cancel gives the menu back.
void MenuUnofficialResultsReport(shell::MenuForm form);

// A click on a report menu button before its command runs: the two results buttons take
// the zero-card choice back (their menu items do not).
void ReportMenuButtonClicked(const std::string& button);

void ReportMenuLoad();

}  // namespace menus
