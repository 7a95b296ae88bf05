#include "shell/ShellReset.h"

#include "session/ShellState.h"
#include "shell/MenuState.h"
#include "shell/TabMenuState.h"

namespace shell {

void ResetState() {
  ResetMainWindowState();
  ResetMenuState();
  TabPageMap = {};
}

}  // namespace shell
