#include "reports/ReportTextState.h"

#include "racefile/FieldText.h"
#include "racefile/JuryElevations.h"
#include "reports/EntryFormRacerLoad.h"

namespace reports {

void ResetReportTextState() {
  SxSeedRank.clear();
  ShowRacerOnEntryForm = nullptr;
  ResetFinishElevations();
}

}  // namespace reports
