#include "menus/StartListCommands.h"

#include <string>

#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "shell/MenuNavigation.h"
#include "shell/ShellState.h"
#include "startorder/StartList1.h"
#include "startorder/StartList2.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr int kMainMenuText = 1016;
constexpr int kReportMenuText = 1057;

void RunList1(F form, const std::string& training, const std::string& twoRun) {
  startorder::StartList1Report([form] { shell::HideForm(form); }, [form] { shell::ShowMenu(form); },
                               training, twoRun);
}

bool SpeedRace() {
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  return discipline == "D" || discipline == "SG";
}

}  // namespace

void MenuPrintRun1StartList(F form) { RunList1(form, "N", "Y"); }

void MenuShowRaceStartListsMenu(F form) {
  if (!racefile::TwoRunSpeedRace) return RunList1(form, "N", "N");
  // Tab look: from the training-lists page on to the run 1 / run 2 page.
  shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuLsts, kMainMenuText, kReportMenuText,
                     "frmMenuTab");
}

void MenuPrintTrainingStartList(F form) { RunList1(form, "Y", "N"); }

void MenuReportRun1StartList(F form) {
  if (!SpeedRace()) return RunList1(form, "N", "Y");
  shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuLstd, kMainMenuText, kReportMenuText,
                     "frmMenuLstd");
}

void MenuPrintRun2StartList(F form) {
  startorder::StartList2Report([form] { shell::HideForm(form); },
                               [form] { shell::ShowMenu(form); });
}

void MenuReportRun2StartList(F form) { MenuPrintRun2StartList(form); }

}  // namespace menus
