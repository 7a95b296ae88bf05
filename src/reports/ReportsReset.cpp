/*
 * Puts the report modules back to their start values by calling each one's own reset in turn;
 * state added to a module is covered only if one of these calls clears it.
 */
#include "reports/ReportsReset.h"

#include "reports/DrawCardOption.h"
#include "reports/DrawLabels.h"
#include "reports/RacerChoice.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/ReportTextState.h"
#include "reports/SortKeys.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "reports/ViewerState.h"

namespace reports {

void ResetProgramState() {
  ResetSortOptions();
  ResetReportOptions();
  ResetDrawCardOption();
  ReleaseSortKeys();
  ResetReportState();
  ResetReportTextState();
  ResetViewerState();
  ResetRacerChoice();
  ResetDrawLabels();
  shell::ResetSortSettings();
}

}  // namespace reports
