#pragma once
// The main menu of the classic look (frmMenuMain): the seven work areas of a race, each
// checked for the race files it needs before its sub-menu opens, and the race-level items
// of its File menu: open, create, race options, change of look, preferences and quit. Every
// way out of it ends on the bare main window with the splash. MenuOpenRace is the Open
// Race File command of every sub-menu and of the entry form.
#include "shell/MenuState.h"

namespace menus {

// The rows of the main menu: buttons Command1 to Command8 and the items of its Main menu.
enum class MainMenuItem { mnuHdr, mnuEnt, mnuDrw, mnuTms, mnuCalc, mnuRpt, mnuOut, mnuExit };

// The sub-menu window a row opens (None for Exit).
shell::MenuForm SubMenuOfItem(MainMenuItem item);

void MainMenuActivate();
void MainMenuUnload();

// A row's item or button: the area's file check, then the main menu gives way to the
// sub-menu (Exit: back to the bare main window). A failed check leaves everything as it was.
void MainMenuItemClick(MainMenuItem item);

// The File menu and the menu bar.
void MainMenuExit();
void MainMenuOpen();
void MainMenuNew();
void MainMenuChangeOptions();
void MainMenuChangeLook();
void MainMenuPreferences();
void MainMenuQuit();
// F5 (116) on one of the seven area buttons opens the racer viewer.
void MainMenuKeyDown(MainMenuItem item, int keyCode);

// Lets the operator choose an existing race, then the splash on the bare main window.
void MenuOpenRace();

}  // namespace menus
