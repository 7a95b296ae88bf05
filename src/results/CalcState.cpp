/*
 * Holds the shared flags of a results calculation and sets them all back to their starting values
 * together.
 */
#include "results/CalcState.h"

namespace results {

bool RecalcNeeded = false;
std::string CalcRunsDone = "0";
bool UnofficialMode = false;
bool RptCancel = false;
bool RecRacersRemoved = false;

void ResetCalcState() {
  RecalcNeeded = false;
  CalcRunsDone = "0";
  UnofficialMode = false;
  RptCancel = false;
  RecRacersRemoved = false;
}

}  // namespace results
