/*
 * Drops the entry-form hook and has racefile reset its finish elevations.
 */
#include "reports/ReportTextState.h"

#include "racefile/JuryElevations.h"
#include "reports/EntryFormRacerLoad.h"

namespace reports {

void ResetReportTextState() {
  ShowRacerOnEntryForm = nullptr;
  racefile::ResetFinishElevations();
}

}  // namespace reports
