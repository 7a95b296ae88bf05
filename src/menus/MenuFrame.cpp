/*
 * Turns the window events of the menu forms into toolbar, mode and MenuOpenFlags changes, driven
 * by two tables with one row per sub-menu. Load, activate and unload first pick out the main menu,
 * the tabbed menu and the entry form where these have a routine, then look the form up in
 * kSubMenus and run the shared steps. The area's own step from Areas comes last, so it can adjust
 * what the tables have set. Leaving a window follows its level: the first returns to the main
 * menu, the second runs its own exit routine.
 */
#include "menus/MenuFrame.h"

#include <array>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/StringTable.h"
#include "entry/EntryForm.h"
#include "menus/MainMenu.h"
#include "menus/SubMenuCommands.h"
#include "menus/TabMenu.h"
#include "racefile/RaceState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuNavigation.h"
#include "shell/StatusCommands.h"

namespace menus {

namespace {

using F = MenuForm;

constexpr int kKeyF5 = 116;

// clang-format off
const SubMenuInfo kSubMenus[] = {
    {F::frmMenuHdr,   1025, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuEnt,   1031, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuDrw,   1037, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuTms,   1043, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuClc,   1073, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuRpt,   1056, 1, F::frmMenuMain, 0,    "Command1", nullptr},
    {F::frmMenuOut,   1068, 1, F::frmMenuMain, 0,    "Command2", nullptr},
    {F::frmMenuRuns,  1047, 2, F::frmMenuTms,  1044, "Command2", MenuExitRunsMenu},
    {F::frmMenuRunD,  1047, 2, F::frmMenuTms,  1044, "Command2", MenuExitRunDMenu},
    {F::frmMenuSpc,   1064, 2, F::frmMenuRpt,  1057, "Command2", MenuExitSpecialMenu},
    {F::frmMenuRePrt, 1150, 2, F::frmMenuRpt,  1057, "Command1", MenuExitReprintMenu},
    {F::frmMenuOfc,   1096, 2, F::frmMenuRpt,  1057, "Command2", MenuExitOfficialMenu},
    {F::frmMenuUfc,   1156, 2, F::frmMenuRpt,  1057, "Command2", MenuExitUnofficialMenu},
    {F::frmMenuLstd,  1158, 2, F::frmMenuRpt,  1057, "Command2", MenuExitTrainingListsMenu},
    {F::frmMenuLsts,  1158, 2, F::frmMenuRpt,  1057, "Command2", MenuExitRaceListsMenu}};

// What each window does to the toolbar buttons ("234": buttons 2, 3 and 4) and its entry.
struct ToolbarRow {
  F form;
  const char* loadShow;    // at load
  const char* loadHide;
  int subMenuTip;          // tool tip of button 3 set at load, 0 for none
  const char* unloadShow;  // at unload, after button 2 is hidden
  const char* unloadHide;
  bool keepsEntry;         // its entry stays set when it unloads
};
const ToolbarRow kToolbar[] = {
    {F::frmMenuHdr,   "2",   "",  0,    "",   "",  false},  // 3 and 4 by the racer file
    {F::frmMenuEnt,   "",    "",  0,    "",   "",  false},
    {F::frmMenuDrw,   "",    "",  0,    "",   "",  false},
    {F::frmMenuTms,   "23",  "4", 0,    "43", "",  false},
    {F::frmMenuClc,   "",    "",  0,    "",   "",  false},
    {F::frmMenuRpt,   "24",  "3", 0,    "34", "",  true},
    {F::frmMenuOut,   "",    "",  0,    "",   "",  false},
    {F::frmMenuRuns,  "234", "",  0,    "34", "",  false},
    {F::frmMenuRunD,  "23",  "",  1043, "",   "3", false},
    {F::frmMenuSpc,   "23",  "",  1056, "",   "3", false},
    {F::frmMenuRePrt, "23",  "",  1056, "",   "3", true},
    {F::frmMenuOfc,   "23",  "",  1056, "",   "3", false},
    {F::frmMenuUfc,   "23",  "",  1056, "",   "3", false},
    {F::frmMenuLstd,  "234", "",  0,    "34", "",  false},
    {F::frmMenuLsts,  "234", "",  0,    "34", "",  false}};
// clang-format on

std::array<AreaSteps, shell::kMenuFormCount + 1> Areas;

// A null result is allowed for: load and unload then skip the button lists, and unload still
// clears the window's entry.
const ToolbarRow* FindToolbarRow(F form) {
  for (const ToolbarRow& row : kToolbar)
    if (row.form == form) return &row;
  return nullptr;
}

// Each character must be a digit, as it is turned into a button number: "34" sets buttons 3 and 4,
// and an empty list sets none.
void Buttons(const char* list, bool visible) {
  for (const char* c = list; *c; ++c) shell::SetToolButton(*c - '0', visible);
}

bool RacerFileHasData() {
  if (!racefile::RaceOpen || racefile::RaceName.empty()) return false;
  const bool data = common::FileExists(racefile::RaceFilePath("RCR")) == 1;
  common::ErrState = 0;
  return data;
}

// An area need not set all three steps, and calling an empty std::function would throw.
void Run(const std::function<void()>& step) {
  if (step) step();
}

void LoadSubMenu(F form, const SubMenuInfo& info) {
  // Only the first level gets its main menu captions here; text 1016 is also the main menu text
  // the header commands pass on.
  if (info.level == 1) shell::SetMenuCaptions(form, 1016);
  if (const ToolbarRow* row = FindToolbarRow(form)) {
    // For frmMenuTms this shows 2 and 3 and hides 4. For frmMenuRunD it shows 2 and 3 and gives
    // button 3 the tip 1043.
    Buttons(row->loadShow, true);
    Buttons(row->loadHide, false);
    if (row->subMenuTip) shell::SetSubMenuToolTip(row->subMenuTip);
  }
  // This window and frmMenuRePrt are marked open as soon as they load; the others wait for their
  // activation, which sets the entry for every sub-menu.
  if (form == F::frmMenuTms) {
    shell::MenuOpenFlags[form] = true;
    entry::TrainingRun2Mode = false;
  }
  if (form == F::frmMenuRePrt) shell::MenuOpenFlags[form] = true;
  Run(Areas[static_cast<size_t>(form)].load);
}

// Runs on each activation, not just the first, so its steps must bear repeating.
void ActivateSubMenu(F form) {
  shell::MenuOpenFlags[form] = true;
  if (form == F::frmMenuTms) entry::RunTimeMode = false;
  if (form == F::frmMenuRpt && shell::SplashWanted) {
    // Cleared before the splash is taken down, so later activations of the report menu skip this
    // until something asks for the splash again.
    shell::SplashWanted = false;
    shell::ShowSplash(0);
  }
  if (form == F::frmMenuRunD) entry::TrainingRun2Mode = false;
  Run(Areas[static_cast<size_t>(form)].activate);
}

void UnloadSubMenu(F form) {
  const ToolbarRow* row = FindToolbarRow(form);
  // Leaving the report menu closes every open file, so nothing opened under it may be counted on
  // afterwards.
  if (form == F::frmMenuRpt) common::CloseAllFiles();
  // The report and reprint menus keep their entry through an unload, so for these two a set entry
  // does not prove that the window is loaded.
  if (!row || !row->keepsEntry) shell::MenuOpenFlags[form] = false;
  // Button 2 goes for every sub-menu, before the row's own lists. Unloading frmMenuRuns thus hides
  // 2 and shows 3 and 4, while frmMenuRunD hides 2 and 3.
  shell::SetToolButton(2, false);
  if (row) {
    Buttons(row->unloadShow, true);
    Buttons(row->unloadHide, false);
  }
  // The header menu's row has empty unload lists because these buttons depend on the racer file
  // and not on the window alone.
  if (form == F::frmMenuHdr && RacerFileHasData()) Buttons("34", true);
  if (form == F::frmMenuEnt) entry::RunNumber = 0;
  Run(Areas[static_cast<size_t>(form)].unload);
}

}  // namespace

// The event routines also use this as the test for a classic sub-menu, so a window without a row
// gets none of the shared steps.
const SubMenuInfo* FindSubMenu(MenuForm form) {
  for (const SubMenuInfo& info : kSubMenus)
    if (info.form == form) return &info;
  return nullptr;
}

// Gives a reference into the shared array, so a step assigned through it takes effect at the
// window's next event.
AreaSteps& AreaStepsOf(MenuForm form) { return Areas[static_cast<size_t>(form)]; }

// Leaves every step empty, which Run then passes over; the table-driven steps go on working.
void ResetAreaSteps() { Areas.fill(AreaSteps{}); }

// The entry form and the tabbed menu are picked out first because they have no row in kSubMenus
// and would otherwise load without any setup.
void LoadMenuForm(MenuForm form) {
  if (form == F::frmEntry) return entry::EntryFormLoad();
  if (form == F::frmMenuMain) return;  // the main menu sets nothing when it loads
  if (form == F::frmMenuTab) return TabMenuLoad();
  if (const SubMenuInfo* info = FindSubMenu(form)) LoadSubMenu(form, *info);
}

void ActivateMenuForm(MenuForm form) {
  if (form == F::frmMenuMain) return MainMenuActivate();
  if (form == F::frmMenuTab) return TabMenuActivate();
  if (FindSubMenu(form)) ActivateSubMenu(form);
}

// The tabbed menu has no branch and no row, so nothing is done here when it unloads.
void UnloadMenuForm(MenuForm form) {
  if (form == F::frmEntry) return entry::EntryFormUnload();
  if (form == F::frmMenuMain) return MainMenuUnload();
  if (FindSubMenu(form)) UnloadSubMenu(form);
}

void SubMenuOpenRace(MenuForm form) {
  // The window goes before the chooser runs, and the main window is brought up only when the
  // choice is over.
  shell::UnloadForm(form);
  MenuOpenRace();
  shell::ShowMainWindow();
}

void SubMenuQuit() { shell::ExitCommand(); }

void SubMenuExit(MenuForm form) {
  const SubMenuInfo* info = FindSubMenu(form);
  if (!info) return;
  // A second-level routine does the whole exit, including the return to its parent; without one
  // the window stays open.
  if (info->level == 2) {
    if (info->exitRoutine) info->exitRoutine(form);
    return;
  }
  shell::UnloadForm(form);
  // The report menu's entry outlives its unloads; only its Exit clears it.
  if (form == F::frmMenuRpt) shell::MenuOpenFlags[form] = false;
  shell::ShowForm(F::frmMenuMain);
}

// From the second level this passes over the run-times or report menu and leaves the exit routine
// out; from the first level it is the same as Exit.
void SubMenuReturnToMain(MenuForm form) {
  const SubMenuInfo* info = FindSubMenu(form);
  if (!info) return;
  if (info->level == 1) return SubMenuExit(form);
  shell::UnloadForm(form);
  shell::SetToolButton(2, false);
  shell::ShowForm(F::frmMenuMain);
}

void SubMenuKeyDown(MenuForm form, const std::string& button, int keyCode) {
  const SubMenuInfo* info = FindSubMenu(form);
  // The button is compared by its text with the row's first button, which is Command1 for the
  // report and reprint menus and Command2 for the others.
  if (!info || keyCode != kKeyF5 || button != info->firstButton) return;
  shell::DoStatusCommand(common::GetResString(1127));
}

}  // namespace menus
