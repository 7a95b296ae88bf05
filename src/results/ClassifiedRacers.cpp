#include "results/ClassifiedRacers.h"

#include "session/CalcState.h"

namespace results {

ResultDataStepHook ResultDataStep;

bool OrderClassifiedRacers(const std::string& racerFilePath, const std::string& kind, bool oneRun) {
  // The program installs the step at start; without it no results can be ordered.
  if (!ResultDataStep) {
    RptCancel = true;
    return false;
  }
  return ResultDataStep(racerFilePath, kind, oneRun);
}

}  // namespace results
