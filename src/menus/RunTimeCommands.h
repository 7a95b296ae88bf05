#pragma once
// The run-times menus' commands as both looks call them: loading one run's times from the
// timing program's result file or from a described comma-separated file, choosing the
// typed-input menu by discipline, and the typed input of run-1, run-2 and training times
// on the entry form, which returns to the run times menu.
#include "shell/MenuState.h"

namespace menus {

// The loaders: the calling window hidden, the loader's own questions, then the
// missing-times report in the viewer when it wrote one, else the run times menu.
void MenuLoadKalvoRunTimes(shell::MenuForm form);
void MenuLoadCsvRunTimes(shell::MenuForm form);
// The ski cross ladder results (its answer is not used).
void MenuLoadLadderResults(shell::MenuForm form);
// Slalom, giant slalom, "SC" and "KK": the run 1 / run 2 menu; every other discipline the
// training / official times menu.
void MenuManualRunTimes(shell::MenuForm form);
void MenuInputRun1Times(shell::MenuForm form);
void MenuInputRun2Times(shell::MenuForm form);
void MenuInputTraining1Times(shell::MenuForm form);
// Run-2 times as training times: no run-2 start list needed.
void MenuInputTraining2Times(shell::MenuForm form);
// A downhill or super-G raced in two runs: the run 1 / run 2 menu; else run-1 input.
void MenuInputOfficialTimes(shell::MenuForm form);

}  // namespace menus
