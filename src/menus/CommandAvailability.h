#pragma once
// Whether a menu command can run for the open race: what it hands over to is installed
// (the league draw, the unofficial results writer, the output writers; tests leave some
// out), and the ladder report belongs to a ski cross race. Both looks offer a command that
// cannot run disabled.
// Every button and item runs its command routine in both looks, disabled only by its window's rules
// (start lists, report files) or by CommandOffered. Each classic window is a FrameLayout of rows
// (menus/MenuFrame) whose load and activation rules are the area steps InstallRaceMenuSteps sets. A
// ski cross race's two-run and one-run calculations are offered like any race's and answer with the
// pre-calculation checks' message 45 (their discipline table has no ski cross); its ski cross
// points command calculates it, and its unofficial results are its qualification round.
// tests/ui/CommandAvailabilityTest holds one table of every button and item of both looks for a
// national, a league and a ski cross race and a two-run downhill in three file states.
#include "menus/MenuFrame.h"

namespace menus {

bool CommandOffered(CommandRoutine run);

// The area steps of the race menus (load and activation of the calculation, report,
// results, run-times, reprint and output windows); InstallMenus calls it.
void InstallRaceMenuSteps();

}  // namespace menus
