#pragma once
// Whether a menu command can run for the open race: what it hands over to is installed
// (the league draw, the unofficial results writer, the output writers; tests leave some
// out), and the ladder report belongs to a ski cross race. Both looks offer a command that
// cannot run disabled.
#include "menus/MenuFrame.h"

namespace menus {

bool CommandOffered(CommandRoutine run);

// The area steps of the race menus (load and activation of the calculation, report,
// results, run-times, reprint and output windows); InstallMenus calls it.
void InstallRaceMenuSteps();

}  // namespace menus
