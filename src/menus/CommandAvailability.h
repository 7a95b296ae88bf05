#pragma once
// Whether a menu command can run for the open race: it is part of the program, and what
// it needs for this race kind is too (the league draw and team report, the ski cross
// calculation and results, the unofficial results writer). Both looks offer a command that cannot
// run disabled.
#include "menus/MenuFrame.h"

namespace menus {

bool CommandOffered(CommandRoutine run);

// The area steps of the race menus (load and activation of the calculation, report,
// results, run-times, reprint and output windows); InstallMenus calls it.
void InstallRaceMenuSteps();

}  // namespace menus
