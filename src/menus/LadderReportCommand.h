#pragma once
// The report menu's ski cross ladder command, as both looks call it.
#include <string>

#include "shell/MenuState.h"

namespace menus {

// "Create" prints the ladder the race's ranks give (CurrentLadder built in memory);
// "Print Full" prints the ladder result copy loaded from the timing program
// (<race>-<ladder code>.MRC, .LRC for women), or says it must be loaded first. The
// calling window stays as it is.
void MenuSkiCrossLadderReport(shell::MenuForm form);

// The race's ladder result copy; empty when the ladder code is not a gender letter
// followed by 08, 16 or 32.
std::string LadderResultCopyPath();

}  // namespace menus
