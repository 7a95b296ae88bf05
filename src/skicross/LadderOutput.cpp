#include "skicross/LadderOutput.h"

namespace skicross {

bool LadderBuildOk = false;

void LdrOut(bool memoryOnly) {
  (void)memoryOnly;
  LadderBuildOk = false;
}

void ResetLadderOutputState() { LadderBuildOk = false; }

}  // namespace skicross
