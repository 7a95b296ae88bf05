/*
 * Runs a results command from the option dialogs to the viewer, with RptCancel as the signal
 * between the steps. The stored sort options are set aside once the columns are chosen, blanked
 * for the dialogs, and put back after the report has used the new choice. A cancelled run returns
 * to the menu and removes the report files that its kind calls for.
 */
#include "results/ResultsCommand.h"

#include "common/Errors.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/SortOrder.h"
#include "reports/SortSettings.h"
#include "reports/ViewerState.h"
#include "results/OfficialResults.h"
#include "results/UnofficialResults.h"
#include "session/CalcState.h"

namespace results {

std::function<void()> ShowResultsColumnOptions;
std::function<void()> ShowResultsSortOptions;
std::function<void()> ShowResultsSortOrder;
std::function<void(const std::string&, bool)> RunUnofficialResults;

namespace {

struct KeptSortOptions {
  std::string letters, directions;
  void Restore() const {
    reports::WriteSortOptions(letters, directions);
    platform::SaveSetting(common::kProgramTitle, "OptSrt", "SrtByFirst", letters);
  }
};

void Defaults() {
  ShowResultsColumnOptions = [] { reports::ShowReportOptions(); };
  ShowResultsSortOptions = [] { reports::ShowSortOptions(); };
  ShowResultsSortOrder = [] { reports::ShowSortOrder(); };
  RunUnofficialResults = [](const std::string& kind, bool oneRun) { RACERUFC(kind, oneRun); };
}

// Fills the hooks during static initialization. It must stay below their definitions, because
// objects in one source file are constructed in order and a hook constructed later would be empty
// again.
const bool kInstalled = (Defaults(), true);

void Run(const std::function<void()>& backToMenu, const std::string& kind, bool oneRun,
         bool unofficial) {
  auto showMenu = [&] {
    if (backToMenu) backToMenu();
  };
  reports::RptWidth = 80;
  reports::RptActive = true;
  reports::RptMargin = 1;
  entry::CalcGroupWidth();
  reports::RptIncNation = true;
  reports::RptIncClub = true;
  reports::RptIncCategory = true;
  reports::RptIncGroup = true;
  reports::RptIncBirthYear = true;
  reports::RptOfferBlankNoPoints = false;
  reports::SrtOfferName = false;
  reports::SrtOfferBib = false;
  reports::SrtOfferPoints = true;
  reports::SrtAllowNation = reports::SrtAllowClub = reports::SrtAllowCategory = true;
  reports::SrtAllowGroup = reports::SrtAllowBirthYear = true;
  // One of the two columns is dropped: nation under FisRules, club otherwise.
  if (racefile::FisRules) reports::RptIncNation = false;
  else reports::RptIncClub = false;
  RptCancel = false;
  ShowResultsColumnOptions();
  // Nothing has been set aside yet, so this exit has no sort options to restore.
  if (RptCancel) {
    showMenu();
    return;
  }
  KeptSortOptions kept;
  kept.letters = reports::ReadSortOptions(kept.directions);
  // File and setting are both blanked before loading, so the sort dialog does not start from the
  // previous choice.
  reports::WriteSortOptions("", "");
  platform::SaveSetting(common::kProgramTitle, "OptSrt", "SrtByFirst", "");
  shell::LoadSortSettings();
  ShowResultsSortOptions();
  // The order is asked only when at least one key is chosen. This dialog can cancel too, hence the
  // second test of RptCancel below.
  if (!RptCancel && (reports::SrtByNation || reports::SrtByClub || reports::SrtByCategory ||
                     reports::SrtByGroup || reports::SrtByBirthYear))
    ShowResultsSortOrder();
  if (RptCancel) {
    showMenu();
    kept.Restore();
    return;
  }
  shell::LoadSortSettings();
  if (unofficial) {
    // Calling an empty std::function would throw, so an unset hook becomes a plain refusal.
    if (RunUnofficialResults) RunUnofficialResults(kind, oneRun);
    else RptCancel = true;
    if (RptCancel) {
      showMenu();
      kept.Restore();
      racefile::DeleteRaceFiles("UFC");
      RptCancelKeepFiles = true;
      return;
    }
  } else {
    RACERSLT(kind, oneRun);
    if (RptCancel) {
      showMenu();
      kept.Restore();
      if (kind == "T") {
        racefile::DeleteRaceFiles("TRN");
        RptCancelKeepFiles = true;
      } else if (!RptCancelKeepFiles) {
        // Reached only when the run left RptCancelKeepFiles clear. With the calculation files
        // gone, CalcRunsDone must drop to 0 in memory as well.
        racefile::DeleteRaceFiles("OFC,CLC,SD2,SD3,SD6,SD7");
        CalcRunsDone = 0;
        RptCancelKeepFiles = true;
      }
      return;
    }
    // The official run succeeded, but a failed state write still counts as a cancel; the report
    // files are kept.
    if (!common::TrapErrors("ResultsReport",
                            [] { shell::WriteRaceStateFile(racefile::RaceFilePath("RCR")); })) {
      RptCancel = true;
      RptCancelKeepFiles = true;
      showMenu();
      kept.Restore();
      return;
    }
  }
  // The report is finished by now, so the user's own options can return before the viewer opens.
  kept.Restore();
  if (reports::ShowReportViewer) reports::ShowReportViewer();
}

}  // namespace

void ResultsReport(const std::function<void()>& backToMenu, const std::string& kind, bool oneRun,
                   bool unofficial) {
  // Run has many early returns; clearing RptActive here covers them in one place.
  Run(backToMenu, kind, oneRun, unofficial);
  reports::RptActive = false;
}

void ResetResultsCommand() { Defaults(); }

}  // namespace results
