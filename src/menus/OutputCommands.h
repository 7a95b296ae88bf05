#pragma once
// The output menu's commands as both looks call them. The copy of the race files for the
// timing program or as a backup is built; the web, XML, comma-separated and ladder outputs
// come with their writers.
#include "shell/MenuState.h"

namespace menus {

// Needs the run-1 start list (message 67); the target folder is asked until it is not the
// race's own (message 69); the racer check may stop it; then HDR, JRY, FOR, WTH, SNS, RCR,
// DRW, INC and LGR are copied and the target gets the race state as it is in memory.
void MenuOutputKalvoFiles(shell::MenuForm form);

// Bibs for every live racer, and in a para event group and factor: the first gap asks
// whether to go on (text 1438); false on No.
bool OutputRacerCheck();

// The output menu's captions and ladder button by race kind (its load).
void OutputMenuLoad();

}  // namespace menus
