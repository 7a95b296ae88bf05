#pragma once
// The draw menu's commands as both looks call them. The automatic draw belongs to the
// start order: it gets the unloading of the calling window and comes back to the draw
// menu (the tabbed menu in the tab look) through the way InstallMenus gives it. The three
// manual commands set their entry mode, prepare the racers and show the entry form, which
// checks bibs and start positions when it is left and returns to the draw menu.
#include "shell/MenuState.h"

namespace menus {

void MenuAssignStartPositions(shell::MenuForm form);
void MenuInputBibsAndStartPositions(shell::MenuForm form);
void MenuInsertLateEntries(shell::MenuForm form);
void MenuChangeStartPosition(shell::MenuForm form);

}  // namespace menus
