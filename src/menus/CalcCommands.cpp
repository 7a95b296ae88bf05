/*
 * Runs the calculation commands and sets up their menu. A command hides its window, makes its
 * checks and hands over to results::CalculateRace with a callback that shows the menu again. A
 * refusal after the hiding has to show the menu itself, or the user would be left without a
 * window.
 */
#include "menus/CalcCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FValues.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "results/CalculateRace.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr F kClc = F::frmMenuClc;

std::string Res(int number) { return common::GetResString(number); }

void Calculate(F form, bool oneRun) {
  // The jury and league checks come before the window is hidden, so these two returns need no
  // ShowMenu.
  if (racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) return common::ShowMsgNo(9);
  if (racefile::RaceLevel == "LGR")
    return static_cast<void>(common::QueryBox(Res(4512), Res(1101), "", Res(1082)));
  shell::HideForm(form);
  const bool lists = shell::RefreshTabMenuRun1ListReady(oneRun);
  if (!lists) return shell::ShowMenu(form);
  if (!points::mnuCLC_CHK_Rtns()) return shell::ShowMenu(form);
  // The length test comes first, so a codex of seven characters or fewer skips the recreational
  // test.
  if (racefile::RaceCodex.size() > 7 && common::IsRecreationalRace(racefile::RaceCodex)) {
    common::QueryBox(Res(4516) + shell::NewLine + Res(4517), Res(1101), "", Res(1082));
    return shell::ShowMenu(form);
  }
  // The callback holds its own copy of form, so it does not depend on this call's variables.
  results::CalculateRace(oneRun, [form] { shell::ShowMenu(form); });
}

}  // namespace

void MenuCalcTwoRunRace(F form) { Calculate(form, false); }
void MenuCalcOneRunRace(F form) { Calculate(form, true); }

void MenuCalcSkiCrossPoints(F form) {
  shell::HideForm(form);
  // The result is dropped: unlike in Calculate, lists that are not ready do not stop the command
  // here.
  shell::RefreshTabMenuRun1ListReady(false);
  if (racefile::RaceDiscipline != "SX") {
    common::ShowMsgNo(45);
    return shell::ShowMenu(form);
  }
  results::CalculateRace(false, [form] { shell::ShowMenu(form); });
}

void CalcMenuLoad() {
  const bool series = racefile::RaceLevel == "SRS";
  shell::SetControlCaptionText(kClc, "Caption", series ? 1051 : 1073);
  shell::SetControlCaptionText(kClc, "lblTitle", series ? 1051 : 1073);
  shell::SetControlCaptionText(kClc, "mnuClc", series ? 1052 : 1074);
  const bool skiCross = racefile::RaceDiscipline == "SX";
  shell::SetControlVisible(kClc, "Command4", skiCross);
  shell::SetControlVisible(kClc, "mnuClcSX", skiCross);
  // Controls are only switched off in this routine, so they must be enabled when it starts.
  if (!racefile::AnyRaceFileExists("RN2")) {
    shell::SetControlEnabled(kClc, "Command2", false);
    shell::SetControlEnabled(kClc, "mnuClc2", false);
    // Command3 otherwise depends on RN1 alone; a ski cross race needs both files for it.
    if (skiCross) shell::SetControlEnabled(kClc, "Command3", false);
  }
  if (!racefile::AnyRaceFileExists("RN1")) {
    shell::SetControlEnabled(kClc, "Command3", false);
    shell::SetControlEnabled(kClc, "mnuClc1", false);
    // A ski cross race gets the disabled controls without the message.
    if (!skiCross) common::QueryBox(Res(4470), Res(1102), "", Res(1082));
  }
}

}  // namespace menus
