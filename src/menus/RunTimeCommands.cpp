/*
 * Leads from the run times menu to loaded or typed times. The loaders share one path that hides
 * the window, runs the loader and then picks viewer or menu by the shared RptCancel flag. Typed
 * input sets the entry mode flags first, because the preparation may refuse, and opens the entry
 * form only once that has succeeded.
 */
#include "menus/RunTimeCommands.h"

#include <string>

#include "common/TextHelpers.h"
#include "menus/EntryCommands.h"
#include "menus/RacerEntryPrep.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/ViewerState.h"
#include "results/CsvLoad.h"
#include "results/KalvoLoad.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "skicross/LadderResultsLoad.h"

namespace menus {

namespace {

using F = shell::MenuForm;
constexpr int kMainMenuText = 1016;
constexpr int kRunTimesMenuText = 1044;  // the entry form names the menu it returns to

void LoadTimes(F form, void (*loader)()) {
  shell::HideForm(form);
  // Cleared before the loader runs, so that a cancel left by an earlier report is not taken for
  // this one's.
  results::RptCancel = false;
  loader();
  // Without a viewer hook the run times menu is shown even when the flag is set, so the user is
  // not left with a hidden window and nothing in its place.
  if (results::RptCancel && reports::ShowReportViewer) reports::ShowReportViewer();
  else shell::ShowMenu(F::frmMenuTms);
}

void TimeEntry(F form, int run, bool training2) {
  entry::RunTimeMode = true;
  if (training2) entry::TrainingRun2Mode = true;
  if (!PrepareRacerEntry(form, run)) {
    // A refused command leaves no mode behind: a stale training flag would lift the
    // run-2 start list's demand for the next run-2 input.
    entry::RunTimeMode = false;
    if (training2) entry::TrainingRun2Mode = false;
    return;
  }
  shell::ShowEntryForm(kMainMenuText, kRunTimesMenuText, run == 2 ? 4409 : 4408,
                       run == 2 ? 1050 : 1049);
  // Comes after the form is opened, and the stored field values are emptied before the optional
  // hook clears the form itself.
  ClearRacerFieldValues();
  if (shell::Windows.clearEntryForm) shell::Windows.clearEntryForm();
}

void OpenInputMenu(F form, F menu) {
  shell::UnloadForm(form);
  // In the tab look the calling form stays the target and only the name tells which menu is meant;
  // the classic look opens the menu's own window.
  shell::OpenSubMenu(shell::TabLook ? form : menu, kMainMenuText, kRunTimesMenuText,
                     shell::MenuFormName(menu));
}

}  // namespace

void MenuLoadKalvoRunTimes(F form) { LoadTimes(form, results::LoadKalvoRunTimes); }

void MenuLoadCsvRunTimes(F form) { LoadTimes(form, results::LoadCsvRunTimes); }

void MenuLoadLadderResults(F form) {
  // The lambda drops the loader's answer, so that it fits the plain function pointer LoadTimes
  // takes.
  LoadTimes(form, [] { skicross::LoadLadderResults(); });
}

void MenuManualRunTimes(F form) {
  const std::string discipline = common::TrimStr(racefile::RaceDiscipline);
  const bool technical =
      discipline == "S" || discipline == "G" || discipline == "SC" || discipline == "KK";
  OpenInputMenu(form, technical ? F::frmMenuRuns : F::frmMenuRunD);
}

void MenuInputRun1Times(F form) { TimeEntry(form, 1, false); }
void MenuInputRun2Times(F form) { TimeEntry(form, 2, false); }
void MenuInputTraining1Times(F form) { TimeEntry(form, 1, false); }
void MenuInputTraining2Times(F form) { TimeEntry(form, 2, true); }

void MenuInputOfficialTimes(F form) {
  if (racefile::TwoRunSpeedRace) return OpenInputMenu(form, F::frmMenuRuns);
  TimeEntry(form, 1, false);
}

}  // namespace menus
