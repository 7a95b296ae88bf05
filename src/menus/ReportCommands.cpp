/*
 * Runs the report menu's commands: it prepares and shows the competitor list, and leads to the
 * official and unofficial results, either through their submenus or straight to the report. The
 * operator's answers travel in shared report and results variables, which the dialogs and report
 * code read, so they have to be set before the next step is called. Several switches are on only
 * around one call and go off again straight after. When the operator cancels, the menu that was
 * hidden or unloaded is shown again.
 */
#include "menus/ReportCommands.h"

#include <string>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "league/LeagueReport.h"
#include "menus/StartListCommands.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "reports/CompetitorList.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/ViewerState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace menus {

// Set from the operator's answer in a speed race by MenuUnofficialResultsReport; ReturnFromViewer
// clears it after a "TRN" report is left by Exit in the tab look.
bool UfcTrainingReport = false;

namespace {

using F = shell::MenuForm;
constexpr F kRpt = F::frmMenuRpt;

constexpr int kMainMenuText = 1016;
constexpr int kReportMenuText = 1057;

std::string Res(int number) { return common::GetResString(number); }

bool Recreational() { return common::IsRecreationalRace(racefile::RaceCodex); }

}  // namespace

void MenuCompetitorReport(F form) {
  using namespace reports;
  if (shell::TabLook) shell::UnloadForm(form);
  else shell::HideForm(form);
  // The way out for a cancelled dialog or failed jury data: the report is marked inactive before
  // the menu returns.
  const auto back = [form] {
    RptActive = false;
    shell::ShowMenu(form);
  };

  RptIncNation = RptIncClub = RptIncCategory = RptIncGroup = RptIncBirthYear = true;
  SrtOfferName = SrtOfferPoints = true;
  SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = false;
  RptOfferZeroCards = false;
  const char* title = common::kProgramTitle;
  const bool fis = racefile::FisRules;
  {
    const platform::SettingsBatch batch;  // the three options written to the file once
    // Written on each run of the command, so earlier choices stored under these three keys do not
    // carry over.
    platform::SaveSetting(title, "OptRpt", "Options", fis ? "XNP" : "XC");
    platform::SaveSetting(title, "OptSrt", "SrtByFirst", fis ? "N" : "C");
    platform::SaveSetting(title, "OptSrt", "SrtBy", "LST");
  }
  // The nation column stays ticked under FIS rules.
  if (fis) RptIncNation = false;

  // On only while the dialog is up, so that other reports using the same dialog are not offered
  // this choice.
  RptOfferBlankNoPoints = true;
  ShowReportOptions();
  RptOfferBlankNoPoints = false;
  if (results::RptCancel) return back();

  // Asked before the sort dialog, because sorting by bib is offered only when the bib column is
  // printed.
  RptIncBib = common::QueryBox(Res(2520), Res(1100), Res(2142)) == 1;
  SrtOfferBib = RptIncBib;
  SrtCompetitorList = true;
  ShowSortOptions();
  SrtCompetitorList = false;
  if (results::RptCancel) return back();

  const bool league = racefile::RaceLevel == "LGR";
  // A league race goes on without its jury file being read at all.
  if (!league && racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return back();
  }
  RptIncSeedPoints = true;
  RACERLST(SrtByCode);
  RptIncSeedPoints = false;
  RptActive = false;
  // With no racers or no viewer hook there is nothing to show, so the menu comes straight back.
  if (racefile::RacerCount <= 0 || !ShowReportViewer) return shell::ShowMenu(form);
  ShowReportViewer();
}

void MenuOfficialResultsReport(F form) {
  if (racefile::RaceLevel == "LGR") {
    // The check shows its own message and the menu stays.
    if (!league::CurrentLeague().ValidateLeagueRace()) return;
    shell::UnloadForm(form);
    if (!league::LeagueReport() || !reports::ShowReportViewer) shell::ShowMenu(form);
    return;
  }
  // Only a speed race that is not held in two runs skips the submenu and goes directly to its
  // report.
  if (!SpeedRace() || racefile::TwoRunSpeedRace) {
    shell::UnloadForm(form);
    shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuOfc, kMainMenuText, kReportMenuText,
                       "frmMenuOfc");
    if (Recreational()) results::UnofficialMode = false;
    shell::RefreshTabMenuRun1ListReady(true);
    return;
  }
  shell::HideForm(form);
  // The refresh runs in every case; the RN1 file is looked for only when the refresh returns true.
  if (!shell::RefreshTabMenuRun1ListReady(true) || !racefile::AnyRaceFileExists("RN1"))
    return shell::ShowMenu(form);
  const bool recreational = Recreational();
  if (recreational) results::UnofficialMode = false;
  // The callback holds its own copy of form, so it stays valid after this function has returned.
  results::ResultsReport([=] { shell::ShowMenu(form); }, "Y", true, recreational);
}

void MenuUnofficialResultsReport(F form) {
  // Cleared before any question, so a cancelled command leaves neither choice from an earlier one.
  results::UfcBestOfReport = results::UfcTotalReport = false;
  shell::HideForm(form);
  const bool skiCross = racefile::RaceDiscipline == "SX";
  if (!skiCross && racefile::RaceLevel != "LGR") {
    if (!Recreational()) {
      // Answers number the buttons from 1 in argument order, and 0 is a cancel. Res(2203) is
      // passed second, so choosing it gives 2 and sets UfcTitleUnofficial.
      const int answer = common::QueryBox(Res(2201) + "\r" + Res(2202), Res(1100), "&" + Res(2204),
                                          "&" + Res(2203));
      if (answer == 0) return shell::ShowMenu(form);
      results::UfcTitleUnofficial = answer == 2;
    }
    results::UnofficialMode = true;
    UfcTrainingReport = false;
    if (SpeedRace()) {
      const int answer = common::QueryBox(Res(2207), Res(1100), Res(2208), Res(2209));
      if (answer == 0) return shell::ShowMenu(form);
      UfcTrainingReport = answer == 1;
    }
  } else {
    const std::string& nl = shell::NewLine;
    const int answer = common::QueryBox(Res(1451) + nl + nl + Res(1452) + nl + Res(1453), Res(1100),
                                        "&BEST OF", "&TOTAL");
    if (answer == 0) return shell::ShowMenu(form);
    results::UnofficialMode = true;
    // At most one of the two is set: "&TOTAL" is the second button, so answer 2 gives a total
    // report and answer 1 a best-of report.
    results::UfcTotalReport = answer == 2;
    results::UfcBestOfReport = answer == 1;
    if (skiCross) {
      std::string warning = Res(2616);
      // The 5 characters of the marker give way to the kind of time chosen, so a total report
      // reads "TOTAL TIME" there. A text without the marker is shown unchanged.
      const size_t at = warning.find("XtttX");
      if (at != std::string::npos)
        warning.replace(at, 5, results::UfcTotalReport ? "TOTAL TIME" : "BESTOF TIME");
      if (common::QueryButtons(warning + nl + nl + Res(2617), Res(1102), common::CapYes) ==
          common::CapNo)
        return shell::ShowMenu(form);
    }
  }
  shell::RefreshTabMenuRun1ListReady(true);
  // In the tab look the calling form itself is passed in place of the separate frmMenuUfc window,
  // while the name stays "frmMenuUfc".
  shell::OpenSubMenu(shell::TabLook ? form : F::frmMenuUfc, kMainMenuText, kReportMenuText,
                     "frmMenuUfc");
}

void ReportMenuButtonClicked(const std::string& button) {
  // These are the two results buttons that ReportMenuLoad captions; the zero-card offer is
  // withdrawn before their reports.
  if (button == "Command5" || button == "Command6") reports::RptOfferZeroCards = false;
}

void ReportMenuLoad() {
  // Trapped on its own, so an error in the width calculation does not keep the captions below from
  // being set.
  common::TrapErrors("ReportMenuLoad", [] { entry::CalcGroupWidth(); });
  if (SpeedRace()) {
    // The button and its menu item get the same text, so both must be changed together.
    for (const char* name : {"Command3", "mnuLst1"}) shell::SetControlCaptionText(kRpt, name, 1078);
    for (const char* name : {"Command4", "mnuLst2"}) shell::SetControlCaptionText(kRpt, name, 1079);
  }
  // Both start hidden; only the ski cross branch below shows them again, and mnuLdr only outside
  // the tab look.
  shell::SetControlVisible(kRpt, "Command9", false);
  shell::SetControlVisible(kRpt, "mnuLdr", false);
  // Loaded in the tab look, the menu items take the race kind's captions, not the buttons.
  const char* unofficial = shell::TabLook ? "mnuUnOfc" : "Command5";
  const char* official = shell::TabLook ? "mnuOfc" : "Command6";
  // The level is tested before the discipline, so a league race in ski cross gets the league
  // captions and Command9 stays hidden.
  if (racefile::RaceLevel == "LGR") {
    shell::SetControlCaptionText(kRpt, unofficial, 1449);
    shell::SetControlCaptionText(kRpt, official, 1450);
  } else if (racefile::RaceDiscipline == "SX") {
    shell::SetControlCaptionText(kRpt, unofficial, 1454);
    shell::SetControlVisible(kRpt, "Command9", true);
    if (!shell::TabLook) shell::SetControlVisible(kRpt, "mnuLdr", true);
  }
}

}  // namespace menus
