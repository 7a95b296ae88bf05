#pragma once
// The commands that lead into the second-level menus of the report menu and out of every
// second-level menu. They only move between menus: the classic look opens and unloads the
// second-level windows, the tab look moves the tab to the page and back (OpenSubMenu,
// CloseSubMenu). Each takes the calling window.
#include "shell/MenuState.h"

namespace menus {

// Report menu: the special reports and the reprint menus.
void MenuShowSpecialMenu(shell::MenuForm form);
void MenuShowReprintMenu(shell::MenuForm form);

// Back from a second-level menu to its parent: the run-times menu for the two run-time
// input menus, the report menu for the others. The reprint menu's exit also clears its
// MenuOpenFlags entry, the unofficial results menu's exit UnofficialMode.
void MenuExitRunsMenu(shell::MenuForm form);
void MenuExitRunDMenu(shell::MenuForm form);
void MenuExitSpecialMenu(shell::MenuForm form);
void MenuExitReprintMenu(shell::MenuForm form);
void MenuExitOfficialMenu(shell::MenuForm form);
void MenuExitUnofficialMenu(shell::MenuForm form);
void MenuExitTrainingListsMenu(shell::MenuForm form);
void MenuExitRaceListsMenu(shell::MenuForm form);

}  // namespace menus
