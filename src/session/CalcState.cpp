/*
 * Defines the calculation globals and puts them back together. Each starting value is written
 * twice, at the definition and in ResetCalcState, so a change must be made in both.
 */
#include "session/CalcState.h"

namespace results {

bool RecalcNeeded = false;
int CalcRunsDone = 0;
bool UnofficialMode = false;
bool UfcTotalReport = false;
bool UfcBestOfReport = false;
bool RptCancel = false;
bool RptCancelKeepFiles = false;
bool UfcTitleUnofficial = false;
bool RecRacersRemoved = false;

void ResetCalcState() {
  RecalcNeeded = false;
  CalcRunsDone = 0;
  UnofficialMode = false;
  UfcTotalReport = false;
  UfcBestOfReport = false;
  RptCancel = false;
  RptCancelKeepFiles = false;
  UfcTitleUnofficial = false;
  RecRacersRemoved = false;
}

}  // namespace results
