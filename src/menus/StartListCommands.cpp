/*
 * Starts the start lists of run 1, run 2 and training, or opens the sub-menu in which one is
 * chosen. The run 1 lists go through one helper with a training flag and a two-run flag. The
 * report menu's run 1 command first clears away what was built on an earlier list, and its run 2
 * command may print training times instead, depending on the caption its button shows at that
 * moment.
 */
#include "menus/StartListCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "reports/ReportOptions.h"
#include "results/ResultsCommand.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "startorder/StartList1.h"
#include "startorder/StartList2.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr int kMainMenuText = 1016;
constexpr int kReportMenuText = 1057;
// Serves both as the test for later work and as the list of what is deleted, so a file code added
// here is asked about and removed alike. DRW is left out because a draw alone needs no question.
constexpr const char* kDerivedFiles = "RN1,RN2,RC1,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC";

void RunList1(F form, const std::string& training, const std::string& twoRun) {
  const platform::SettingsBatch batch;  // the list's option settings written to the file once
  startorder::StartList1Report([form] { shell::HideForm(form); }, [form] { shell::ShowMenu(form); },
                               training, twoRun);
}

}  // namespace

// The discipline is trimmed first, so a padded "D " still counts as downhill.
bool SpeedRace() {
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  return discipline == "D" || discipline == "SG";
}

void MenuPrintRun1StartList(F form) { RunList1(form, "N", "Y"); }

void MenuShowRaceStartListsMenu(F form) {
  if (!racefile::TwoRunSpeedRace) return RunList1(form, "N", "N");
  shell::UnloadForm(form);
  // Tab look: from the training-lists page on to the run 1 / run 2 page.
  shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuLsts, kMainMenuText, kReportMenuText,
                     "frmMenuTab");
}

void MenuPrintTrainingStartList(F form) { RunList1(form, "Y", "N"); }

void MenuReportRun1StartList(F form) {
  if (racefile::AnyRaceFileExists(kDerivedFiles)) {
    std::string note = common::GetResString(2088);
    // Each search starts from the beginning again, which ends because the line break put in does
    // not itself contain the mark.
    for (size_t at = note.find("<CR>"); at != std::string::npos; at = note.find("<CR>"))
      note.replace(at, 4, shell::NewLine);
    const std::string prompt =
        common::GetResString(2087) + shell::NewLine + shell::NewLine + note + shell::NewLine;
    // Any answer but 1 leaves every file untouched and starts no list.
    if (common::QueryBox(prompt, common::GetResString(1102), common::GetResString(2152)) != 1)
      return;
    // Without the draw file the next list takes bibs and start positions from the racers.
    racefile::DeleteRaceFiles(std::string("DRW,") + kDerivedFiles);
  }
  if (!SpeedRace()) return RunList1(form, "N", "Y");
  shell::UnloadForm(form);
  shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuLstd, kMainMenuText, kReportMenuText,
                     "frmMenuLstd");
}

void MenuPrintRun2StartList(F form) {
  const platform::SettingsBatch batch;
  startorder::StartList2Report([form] { shell::HideForm(form); },
                               [form] { shell::ShowMenu(form); });
}

void MenuReportRun2StartList(F form) {
  const bool tab = form == F::frmMenuTab;
  const shell::ControlState* button = shell::FindControl(form, tab ? "RptLS2" : "Command4");
  // The caption decides, not the discipline, so the command does what the button says. A missing
  // button or caption falls back to the run 2 list.
  if (!button || !button->caption || *button->caption != common::GetResString(1079))
    return MenuPrintRun2StartList(form);
  if (form == F::frmMenuRpt) shell::HideForm(form);
  // Has to be set before the report starts; this route does not offer the zero cards.
  reports::RptOfferZeroCards = false;
  results::ResultsReport([=] { shell::ShowMenu(form); }, "T", false, false);
}

}  // namespace menus
