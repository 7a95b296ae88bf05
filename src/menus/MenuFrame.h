#pragma once
// The frame every classic sub-menu window shares: its place in the window tree (title,
// level, parent, first button, exit routine), what it does to the main window's toolbar and
// to its MenuOpenFlags entry when it loads, activates and unloads, and the File and return
// items of its menu bar. The fifteen windows differ only by the rows of one table; their
// own buttons run the command routines of their areas. A command routine is called with
// the calling window by both looks: a classic window, or the tabbed menu.
#include <functional>
#include <string>

#include "shell/MenuState.h"

namespace menus {

using shell::MenuForm;

// One routine per menu command, called with the calling window.
using CommandRoutine = void (*)(MenuForm form);

struct SubMenuInfo {
  MenuForm form;
  int title;                   // text number of the caption and the title label
  int level;                   // 1 under the main menu, 2 under the run-times or report menu
  MenuForm parent;             // where Exit goes
  int parentCaption;           // second level: 1044 "&Run Times Menu" or 1057 "&Report Menu"
  const char* firstButton;     // the button that carries F5
  CommandRoutine exitRoutine;  // second level: the routine its Exit runs
};
// The row of a sub-menu window; nullptr for the main menu, the tabbed menu, the entry form.
const SubMenuInfo* FindSubMenu(MenuForm form);

// The window events of the menu forms (the main menu's and the tabbed menu's included),
// which InstallMenus hands the shell.
void LoadMenuForm(MenuForm form);
void ActivateMenuForm(MenuForm form);
void UnloadMenuForm(MenuForm form);

// Items every sub-menu window carries.
void SubMenuOpenRace(MenuForm form);      // mnuOpen: the bare main window and the chooser
void SubMenuQuit();                       // mnuQuit: state file written, the program ends
void SubMenuExit(MenuForm form);          // mnuExit and Command8 (and mnuSubRtn)
void SubMenuReturnToMain(MenuForm form);  // mnuMainRtn
// A key on a button: F5 (116) on the window's first button opens the racer viewer; any
// other key or button does nothing.
void SubMenuKeyDown(MenuForm form, const std::string& button, int keyCode);

// The steps a window's own area adds to its load, activation and unload (its captions and
// enabling by race kind and files); the area's issue sets them.
struct AreaSteps {
  std::function<void()> load, activate, unload;
};
AreaSteps& AreaStepsOf(MenuForm form);
void ResetAreaSteps();

}  // namespace menus
