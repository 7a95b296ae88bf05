#pragma once
// The draw menu's command "&AUTOMATICALLY ASSIGN START POSITIONS", shared by both menu
// looks. It runs headless: the menus hand it the unloading of their calling window and
// install the way back to the draw menu.
// menus::InstallMenus installs ReturnToDrawMenu and the league draw LeagueDraw
// (league::DrawLeagueRace); the draw shows its reports through reports::ShowReportViewerModal.
#include <functional>

namespace startorder {

// Unloads the calling menu (closeCaller), sets the report id "RACERBIB", builds the racer
// index and refuses an empty racer file (message 3); runs the league draw in a league race
// and the automatic draw in every other race; then goes back to the draw menu. The
// draw's result is not used. A run-time error in the draw goes to the error dialog.
void MenuAssignStartPositions(const std::function<void()>& closeCaller);

// Back to the draw menu (the menus install shell::ShowMenu of frmMenuDrw). Empty:
// nothing is shown.
extern std::function<void()> ReturnToDrawMenu;

// The league draw, installed by the league subsystem. Empty: a league race gets no draw.
extern std::function<void()> LeagueDraw;

// Both hooks back to empty (tests).
void ResetDrawCommandHooks();

}  // namespace startorder
