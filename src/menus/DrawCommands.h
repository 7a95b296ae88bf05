#pragma once
// The draw menu's commands as both looks call them. The automatic draw belongs to the
// start order: it gets the unloading of the calling window and comes back to the draw
// menu (the tabbed menu in the tab look) through the way InstallMenus gives it.
#include "shell/MenuState.h"

namespace menus {

void MenuAssignStartPositions(shell::MenuForm form);

}  // namespace menus
