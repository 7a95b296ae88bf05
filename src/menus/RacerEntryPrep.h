#pragma once
// The preparation shared by the commands that put racers on the entry form for the draw
// (bibs and start positions, late entries, start-position changes) and for run times: the
// files the input needs, the warning before a draw change, the racer field tables, the
// racers in the order the form finds them, the bib check before times, and the pick
// list's order. The caller has set its entry modes and shows the entry form on true.
// The race menus' commands that type racers in (menus/DrawCommands, RunTimeCommands) share it; a
// refused command clears the entry modes it set.
#include "shell/MenuState.h"

namespace menus {

// run: 0 draw input, 1 run-1 times, 2 run-2 times. False when the command is to end; every
// refusal has told the operator. A refusal after the calling window was unloaded brings
// back the menu the entry form would have returned to (the bib report in the viewer, which
// returns there, when the draw is incomplete).
bool PrepareRacerEntry(shell::MenuForm form, int run);

}  // namespace menus
