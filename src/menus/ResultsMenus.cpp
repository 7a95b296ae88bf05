/*
 * Prepares the two results menus and runs their print commands, which end in
 * results::ResultsReport with a kind letter and a one-run flag. The shared UnofficialMode picks
 * the titles of the unofficial menu and is cleared by an official print. An official print can
 * turn into an unofficial one for a recreational codex, so PrintUnofficial serves both menus. Each
 * print gives the report a callback that opens a menu again.
 */
#include "menus/ResultsMenus.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "menus/ReportCommands.h"
#include "menus/StartListCommands.h"
#include "menus/SubMenuCommands.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"

namespace menus {

namespace {

using F = shell::MenuForm;

std::string Res(int number) { return common::GetResString(number); }

// Only ever disables: no RN2 file takes away Command2 and its menu item, no RN1 file Command3 and
// its item. The message depends on RN1 alone.
void EnableByStartLists(F form, bool warn) {
  if (!racefile::AnyRaceFileExists("RN2")) {
    shell::SetControlEnabled(form, "Command2", false);
    shell::SetControlEnabled(form, "mnuRn2", false);
  }
  if (!racefile::AnyRaceFileExists("RN1")) {
    shell::SetControlEnabled(form, "Command3", false);
    shell::SetControlEnabled(form, "mnuRn1", false);
    if (warn) common::QueryBox(Res(4470), Res(1102), "", Res(1082));
  }
}

void LeaveForReport(F form) {
  if (shell::TabLook) shell::UnloadForm(form);
  else shell::HideForm(form);
}

std::string DisciplineKind() { return SpeedRace() ? "Y" : "N"; }

void PrintUnofficial(F form, bool oneRun) {
  // The training choice counts only in a speed race: "SG" with the flag set gives "T", "SG"
  // without it "Y", and "S" gives "N" even if the flag is still set.
  const std::string kind = SpeedRace() && UfcTrainingReport ? "T" : DisciplineKind();
  LeaveForReport(form);
  // The window has already been left here, so a failed check must bring the menu back.
  if (!CheckResultFiles()) return shell::ShowMenu(form);
  results::ResultsReport([=] { shell::ShowMenu(F::frmMenuUfc); }, kind, oneRun, true);
}

void PrintOfficial(F form, bool oneRun) {
  results::UnofficialMode = false;
  // Tested before the window is left, so a refusal keeps the menu on the screen.
  if (racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) return common::ShowMsgNo(9);
  if (racefile::RaceCodex.size() > 7 && common::IsRecreationalRace(racefile::RaceCodex))
    return PrintUnofficial(form, oneRun);
  LeaveForReport(form);
  results::ResultsReport([=] { shell::ShowMenu(F::frmMenuOfc); }, DisciplineKind(), oneRun, false);
  if (results::RptCancel) MenuExitOfficialMenu(form);
}

}  // namespace

void MenuPrintOfficialTwoRun(F form) { PrintOfficial(form, false); }
void MenuPrintOfficialOneRun(F form) { PrintOfficial(form, true); }
void MenuPrintUnofficialTwoRun(F form) { PrintUnofficial(form, false); }
void MenuPrintUnofficialOneRun(F form) { PrintUnofficial(form, true); }

bool CheckResultFiles() {
  return racefile::CheckRecordFiles(racefile::RaceLevel == "LGR" ? "HRT" : "HRWT");
}

void OfficialMenuLoad() { EnableByStartLists(F::frmMenuOfc, true); }

void UnofficialMenuLoad() {
  constexpr F kUfc = F::frmMenuUfc;
  if (results::UnofficialMode) {
    // Discipline goes before level here: a league race in SX gets 1455, not 1157.
    const int title = racefile::RaceDiscipline == "SX" ? 1455
                      : racefile::RaceLevel == "LGR"   ? 1157
                                                       : 1156;
    shell::SetControlCaptionText(kUfc, "mnuUfc", title);
    shell::SetControlCaptionText(kUfc, "lblTitle", title, true);
    shell::SetControlCaptionText(kUfc, "Caption", title, true);
  } else {
    shell::SetControlCaptionText(kUfc, "mnuUfc", 2206);
    shell::SetControlCaptionText(kUfc, "lblTitle", 2205);
    shell::SetControlCaptionText(kUfc, "Caption", 2205);
  }
  EnableByStartLists(kUfc, true);
}

}  // namespace menus
