/*
 * Passes each of the two reset levels on to the modules holding that state.
 */
#include "startorder/StartOrderReset.h"

#include "startorder/DrawCommand.h"
#include "startorder/DrawState.h"
#include "startorder/Run2Order.h"

namespace startorder {

void ResetRaceState() { ResetDrawState(); }

void ResetProgramState() {
  ResetDrawCommandHooks();
  ResetRun2Order();
}

}  // namespace startorder
