/*
 * Moves between the report or run times menu and the menus below them. The exits ignore the window
 * they are given, since both the menu to close and its parent are fixed, so they can be called
 * from elsewhere, as the official print does after a cancel.
 */
#include "menus/SubMenuCommands.h"

#include "session/CalcState.h"
#include "shell/MenuNavigation.h"

namespace menus {

namespace {
using F = shell::MenuForm;
constexpr int kMainMenuText = 1016;
constexpr int kReportMenuText = 1057;
}  // namespace

void MenuShowSpecialMenu(F form) {
  shell::UnloadForm(form);
  shell::OpenSubMenu(F::frmMenuSpc, kMainMenuText, kReportMenuText, "frmMenuSpc");
}

void MenuShowReprintMenu(F form) {
  shell::HideForm(form);
  shell::UnloadForm(form);
  shell::OpenSubMenu(F::frmMenuRePrt, kMainMenuText, kReportMenuText, "frmMenuRePrt");
}

void MenuExitRunsMenu(F) { shell::CloseSubMenu(F::frmMenuRuns, F::frmMenuTms); }
void MenuExitRunDMenu(F) { shell::CloseSubMenu(F::frmMenuRunD, F::frmMenuTms); }
void MenuExitSpecialMenu(F) { shell::CloseSubMenu(F::frmMenuSpc, F::frmMenuRpt); }

void MenuExitReprintMenu(F) {
  shell::CloseSubMenu(F::frmMenuRePrt, F::frmMenuRpt);
  // TabChange sets this flag when tab 7 shows the reprint page; left set, it would outlive the
  // page.
  shell::MenuOpenFlags[F::frmMenuRePrt] = false;
}

void MenuExitOfficialMenu(F) { shell::CloseSubMenu(F::frmMenuOfc, F::frmMenuRpt); }

void MenuExitUnofficialMenu(F) {
  shell::CloseSubMenu(F::frmMenuUfc, F::frmMenuRpt);
  // UnofficialMenuLoad picks its titles by this flag.
  results::UnofficialMode = false;
}

void MenuExitTrainingListsMenu(F) { shell::CloseSubMenu(F::frmMenuLstd, F::frmMenuRpt); }
void MenuExitRaceListsMenu(F) { shell::CloseSubMenu(F::frmMenuLsts, F::frmMenuRpt); }

}  // namespace menus
