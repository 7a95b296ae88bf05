/*
 * Runs a race calculation from the choice of report columns to the finished report. The report
 * settings are prepared first, then the options are asked for unless the race is a series, and the
 * points or race calculation follows. RptCancel, shared with those steps, tells whether to go back
 * to the menu or show the result. Every path ends at the bottom, where the saved options are
 * restored.
 */
#include "results/CalculateRace.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/ViewerState.h"
#include "results/RaceCalc.h"
#include "session/CalcState.h"
#include "skicross/SkiCrossPoints.h"

namespace results {

namespace {

void Back(const std::function<void()>& backToMenu) {
  if (backToMenu) backToMenu();
}

}  // namespace

void CalculateRace(bool oneRun, const std::function<void()>& backToMenu) {
  reports::RptActive = true;
  reports::RptWidth = 86;
  reports::RptMargin = 3;
  reports::RptIncNation = reports::RptIncClub = reports::RptIncCategory = true;
  reports::RptIncGroup = reports::RptIncBirthYear = true;
  reports::RptOfferBlankNoPoints = false;

  const std::string kept = reports::ReadIncludeOptions();
  std::string letters;
  // The four column letters are dropped and one is put back, so the dialog starts with a single
  // choice: "GBN" becomes "N" under FIS rules and "C" otherwise.
  for (const char c : kept)
    if (c != 'G' && c != 'B' && c != 'N' && c != 'C') letters += c;
  letters += racefile::FisRules ? "N" : "C";
  platform::SaveSetting(common::kProgramTitle, "OptRpt", "Options", letters);

  reports::RptIncGroup = reports::RptIncBirthYear = false;
  reports::SrtAllowGroup = false;
  if (racefile::FisRules) reports::RptIncNation = false;
  else reports::RptIncClub = false;

  const bool series = common::TrimStr(racefile::RaceLevel) == "SRS";
  bool cancelled = false;
  if (!series) {
    // Cleared first so that a cancel left from an earlier command does not end this one.
    RptCancel = false;
    reports::ShowReportOptions();
    if (RptCancel) {
      Back(backToMenu);
      cancelled = true;
    }
  }
  if (!cancelled) {
    // Two name columns need more room: the width goes from 86 to 92 and the margin from 3 to 1.
    if (reports::RptIncNation && reports::RptIncClub) {
      reports::RptMargin = 1;
      reports::RptWidth += 6;
    }
    if (common::TrimStr(racefile::RaceDiscipline) == "SX") {
      std::string runFlag;
      skicross::CalcSkiCrossPoints(runFlag);
    } else {
      RACECALC(oneRun);
    }
    if (RptCancel) {
      Back(backToMenu);
    } else if (!series) {
      if (reports::ShowReportViewer) reports::ShowReportViewer();
    } else {
      common::QueryBox(common::GetResString(2234), common::GetResString(1101), common::CapOkay);
      Back(backToMenu);
    }
  }
  // Reached after a cancel too, which is why the branches above set a flag instead of returning.
  platform::SaveSetting(common::kProgramTitle, "OptRpt", "Options", kept);
  reports::RptActive = false;
}

}  // namespace results
