#pragma once
// Puts the menus in charge of the menu windows: the shell's window events of every menu
// form, the shell's hooks that show the main menu, the tabbed menu and change the look,
// and the report viewer's return to the menu a report came from. The program installs
// this once at start; tests install it before they drive the menus.
#include <string>

namespace menus {

void InstallMenus();

// The report viewer has closed (byExit: by its Exit): toolbar button 5 goes, the first
// menu whose MenuOpenFlags entry is set comes back (the run-times menu in run-time entry);
// in the tab look Exit then settles the tabbed menu's page by the report's code.
void ReturnFromViewer(const std::string& reportCode, bool byExit);

// The menus' own hooks and area steps back to none (tests call it between cases).
void ResetMenus();

}  // namespace menus
