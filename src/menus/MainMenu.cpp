/*
 * Moves the operator between the main menu, its area sub-menus and the bare main window, keeping
 * the toolbar buttons and the MenuOpenFlags entry in step. A click on an area runs its file checks
 * first, then takes the main menu away, sets the buttons, clears the entry and shows the sub-menu.
 * Opening or creating a race goes through MainMenuExit first, so the chooser runs over the bare
 * main window, and the splash is shown again afterwards.
 */
#include "menus/MainMenu.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileTests.h"
#include "common/StringTable.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "reports/ViewerState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuNavigation.h"
#include "shell/RaceOpen.h"
#include "shell/StatusCommands.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kMain = F::frmMenuMain;
constexpr int kKeyF5 = 116;

std::string Res(int number) { return common::GetResString(number); }

bool RacerFileHasData() {
  if (!racefile::RaceOpen || racefile::RaceName.empty()) return false;
  const bool data = common::FileExists(racefile::RaceFilePath("RCR")) == 1;
  // Cleared so that a missing racer file, a normal case here, leaves no error state behind for
  // later code.
  common::ErrState = 0;
  return data;
}

void Notice(int text) { common::QueryBox(Res(text), Res(1101), "", Res(1082)); }

}  // namespace

shell::MenuForm SubMenuOfItem(MainMenuItem item) {
  switch (item) {
    case MainMenuItem::mnuHdr: return F::frmMenuHdr;
    case MainMenuItem::mnuEnt: return F::frmMenuEnt;
    case MainMenuItem::mnuDrw: return F::frmMenuDrw;
    case MainMenuItem::mnuTms: return F::frmMenuTms;
    case MainMenuItem::mnuCalc: return F::frmMenuClc;
    case MainMenuItem::mnuRpt: return F::frmMenuRpt;
    case MainMenuItem::mnuOut: return F::frmMenuOut;
    case MainMenuItem::mnuExit: return F::None;
  }
  return F::None;
}

void MainMenuActivate() {
  shell::MainWindowActive = false;
  entry::RunTimeMode = false;
  shell::MenuOpenFlags[kMain] = true;
  if (!racefile::RaceOpen) return;
  // Without racer data the buttons and captions stay as they are; nothing is switched off here.
  if (!RacerFileHasData()) return;
  shell::SetToolButton(3, true);
  shell::SetToolButton(4, true);
  // Ski cross has its own text for the times area, set on both the button and the menu item so
  // that they agree.
  const int times = racefile::RaceDiscipline == "SX" ? 2272 : 1020;
  shell::SetControlCaptionText(kMain, "Command4", times);
  shell::SetControlCaptionText(kMain, "mnuTms", times);
}

void MainMenuUnload() {
  shell::MenuOpenFlags[kMain] = false;
  shell::SetToolButton(1, true);
  shell::SetToolButton(2, true);
}

void MainMenuItemClick(MainMenuItem item) {
  using I = MainMenuItem;
  // Leaves before the file checks, so the operator can get out whatever files the race lacks.
  if (item == I::mnuExit) return MainMenuExit();
  // The files each area needs; a failed check has shown its message.
  switch (item) {
    case I::mnuEnt:
      if (!racefile::CheckRecordFiles("H")) return;
      break;
    case I::mnuDrw:
    case I::mnuTms:
    case I::mnuRpt:
      if (!racefile::CheckRecordFiles("HR")) return;
      break;
    case I::mnuCalc:
      // Tested before the files, so a league race gets this notice and not a message about a
      // missing file.
      if (racefile::RaceLevel == "LGR") return Notice(4512);
      if (!racefile::CheckRecordFiles("HRWT")) return;
      break;
    // The header and output areas open without a file check.
    default: break;
  }
  if (item == I::mnuDrw) shell::UnloadForm(kMain);
  else shell::HideForm(kMain);
  shell::SetToolButton(2, true);
  if (item == I::mnuHdr && RacerFileHasData()) {
    shell::SetToolButton(3, true);
    shell::SetToolButton(4, true);
  }
  // The times area shows button 3 without 4, the report area 4 without 3. The kToolbar rows in
  // MenuFrame.cpp set the same pairs at load, so change both together.
  if (item == I::mnuTms) {
    shell::SetToolButton(4, false);
    shell::SetToolButton(3, true);
  }
  if (item == I::mnuRpt) {
    shell::SetToolButton(4, true);
    shell::SetToolButton(3, false);
  }
  // A hidden window does not pass through MainMenuUnload, which would otherwise clear this entry.
  shell::MenuOpenFlags[kMain] = false;
  shell::ShowForm(SubMenuOfItem(item));
}

void MainMenuExit() {
  shell::FormState(kMain).iniVersion.clear();
  shell::UnloadForm(kMain);
  shell::SplashWanted = true;
  shell::ShowSplash(1);
  shell::SetStatusPanel(4, Res(1164), 2);
  shell::SetIniVersion(racefile::IniVersionCaption(84));
}

void MainMenuOpen() {
  MainMenuExit();
  racefile::OpenRaceFile("", 0);
  shell::SplashWanted = true;
  shell::ShowSplash(1);
}

void MainMenuNew() {
  MainMenuExit();
  // The second argument is what separates creating a race (-1) from choosing an existing one (0).
  racefile::OpenRaceFile("", -1);
  shell::SplashWanted = true;
  shell::ShowSplash(1);
}

void MainMenuChangeOptions() {
  shell::HideForm(kMain);
  if (racefile::ShowRaceOptionsDialog) racefile::ShowRaceOptionsDialog();
  shell::ShowForm(kMain);
  // Racers of a para event without a class factor: their report, then what to do.
  if (points::FactorReportPending) {
    // Modal, so the notice about what to do next waits until the report has been closed.
    if (reports::ShowReportViewerModal) reports::ShowReportViewerModal();
    Notice(1439);
  }
}

void MainMenuChangeLook() { shell::MenuChangeLook(); }

void MainMenuPreferences() {
  if (shell::Windows.showPreferences) shell::Windows.showPreferences();
  if (racefile::RaceOpen) shell::SetStatusPanel(4, Res(1127), 2);
}

void MainMenuQuit() { shell::ExitCommand(); }

void MainMenuKeyDown(MainMenuItem item, int keyCode) {
  if (keyCode != kKeyF5 || item == MainMenuItem::mnuExit) return;
  shell::DoStatusCommand(Res(1127));
}

// Unlike MainMenuOpen it removes no window, so a caller has to unload its own first, as
// SubMenuOpenRace does.
void MenuOpenRace() {
  racefile::OpenRaceFile("", 0);
  shell::SplashWanted = true;
  shell::ShowSplash(1);
}

}  // namespace menus
