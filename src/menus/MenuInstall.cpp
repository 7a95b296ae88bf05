/*
 * Fills the callback variables of the shell, the report viewer, the start-order draw and the entry
 * form, so that those modules reach the menus without naming them. After InstallMenus has run, a
 * closing viewer comes back through ReturnFromViewer, which picks the menu to show from the shared
 * MenuOpenFlags and, in the tab look, goes on to settle the tabbed menu's page. ResetMenus clears
 * the menus' own hooks and state but leaves the callbacks that InstallMenus set.
 */
#include "menus/MenuInstall.h"

#include "entry/EntryForm.h"
#include "league/LeagueDraw.h"
#include "menus/CommandAvailability.h"
#include "menus/EntryCommands.h"
#include "menus/HeaderCommands.h"
#include "menus/MainMenu.h"
#include "menus/MenuFrame.h"
#include "menus/OutputCommands.h"
#include "menus/ReportCommands.h"
#include "menus/SubMenuCommands.h"
#include "menus/TabMenu.h"
#include "racefile/RaceFileSet.h"
#include "reports/ViewerState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "startorder/DrawCommand.h"

namespace menus {

namespace {

using F = shell::MenuForm;

bool CodeIn(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

}  // namespace

void InstallMenus() {
  shell::FormEvents.load = LoadMenuForm;
  shell::FormEvents.activate = ActivateMenuForm;
  shell::FormEvents.unload = UnloadMenuForm;
  InstallRaceMenuSteps();
  shell::Windows.showMainMenu = [] {
    shell::ShowForm(F::frmMenuMain);
    shell::FormState(F::frmMenuMain).iniVersion = racefile::IniVersionCaption(52);
    shell::NotifyMenuForms();
  };
  shell::Windows.showTabMenu = [] { shell::ShowForm(F::frmMenuTab); };
  shell::Windows.changeLook = shell::MenuChangeLook;
  shell::Windows.selectTab = SelectTab;
  reports::ViewerReturnHook = ReturnFromViewer;
  startorder::ReturnToDrawMenu = [] { shell::ShowMenu(F::frmMenuDrw); };
  // The draw command of a league race; its answer is not used.
  startorder::LeagueDraw = [] {
    std::string path;
    league::DrawLeagueRace(path);
  };
  entry::InstallEntryFormHooks();
  entry::EntryLinks.openRace = MenuOpenRace;
}

void ReturnFromViewer(const std::string& reportCode, bool byExit) {
  shell::SetToolButton(5, false);
  bool shown = false;
  // The list order is the priority: with both frmMenuOfc and frmMenuTms flagged, frmMenuOfc comes
  // back and the loop stops there.
  for (F form : {F::frmMenuOfc, F::frmMenuRePrt, F::frmMenuRpt, F::frmMenuSpc, F::frmMenuUfc,
                 F::frmMenuLstd, F::frmMenuLsts, F::frmMenuClc, F::frmMenuDrw, F::frmMenuTms}) {
    if (!shell::MenuOpenFlags[form]) continue;
    shell::ShowMenu(form);
    shown = true;
    break;
  }
  if (!shown && entry::RunTimeMode) shell::ShowMenu(F::frmMenuTms);
  entry::ShowEntryFormAfterViewer();
  if (!byExit || !shell::TabLook) return;

  shell::ShowMenu(F::frmMenuTab);
  // A reference, so clearing it below clears the shared flag itself, and each later test reads its
  // current value.
  bool& reprint = shell::MenuOpenFlags[F::frmMenuRePrt];
  const auto closePages = [] { shell::CloseSubMenu(F::frmMenuSpc, F::frmMenuRpt); };
  if (reportCode == "UFC" && !reprint) MenuExitUnofficialMenu(F::frmMenuTab);
  if (reportCode == "OFC" && !reprint) MenuExitOfficialMenu(F::frmMenuTab);
  if (CodeIn(reportCode, {"LBL", "SDW", "CRD", "BRD", "SMF"})) closePages();
  if (CodeIn(reportCode, {"RC1", "RN1", "RC2", "RN2", "CLC"})) {
    closePages();
    reprint = false;
  }
  // A reprinted "OFC" or "UFC" lands here: with the flag set, the exit calls above were skipped,
  // so the pages are closed and the flag cleared instead.
  if (CodeIn(reportCode, {"OFC", "UFC"}) && reprint) {
    closePages();
    reprint = false;
  }
  if (reportCode == "TRN") {
    closePages();
    reprint = false;
    UfcTrainingReport = false;
  }
}

void ResetMenus() {
  ShowJuryOptionsDialog = nullptr;
  LoadPickListWindow = nullptr;
  UnloadPickListWindow = nullptr;
  ResetAreaSteps();
  UfcTrainingReport = false;
  // Puts back the default writers, whatever was swapped in or emptied before.
  OutputWriters = DefaultOutputWriters();
}

}  // namespace menus
