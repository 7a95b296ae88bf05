/*
 * Groups the part resets for two callers: one also restores the main window, the other leaves it
 * alone. Zeroing TabPageMap makes CurrentPageFrame answer 0 until InitTabPageMap runs.
 */
#include "shell/ShellReset.h"

#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/MenuState.h"
#include "shell/StatusCommands.h"
#include "shell/TabMenuState.h"
#include "shell/UpdateStatus.h"

namespace shell {

void ResetState() {
  ResetMainWindowState();
  ResetMenuState();
  TabPageMap = {};
}

void ResetProgramState() {
  ResetMenuState();
  TabPageMap = {};
  ResetStatusCommands();
  ResetFieldHelp();
  ResetUpdateStatus();
}

}  // namespace shell
