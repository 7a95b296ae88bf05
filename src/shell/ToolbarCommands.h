#pragma once
// The toolbar of the classic look: open a race, the main menu, the report menu, the
// run-times menu, print the report on view and exit. Each button first closes the report
// viewer and the menu windows that stand in the way (by their MenuOpenFlags entries), then
// runs the command of the matching menu item or shows its menu. Every step runs on its
// own: a step that fails is passed over and the next one runs.
#include <string>

namespace shell {

// The button's key: "Open", "Main Menu", "Sub Menu", "Run Times Menu", "Print" or
// "ExitTriv"; any other key does nothing.
void ToolbarButtonClick(const std::string& key);

}  // namespace shell
