/*
 * Passes each reset level on to the modules that own the state; the rank shares are refilled, not
 * zeroed, so points can be worked out straight afterwards.
 */
#include "skicross/SkiCrossReset.h"

#include "skicross/LadderBibsModel.h"
#include "skicross/LadderOutput.h"
#include "skicross/LadderReport.h"
#include "skicross/SXLadder.h"
#include "skicross/SXRankStore.h"
#include "skicross/SkiCrossPoints.h"

namespace skicross {

void ResetRaceState() { ResetLadderState(); }

void ResetProgramState() {
  InitSkiCrossPercentages();
  ResetLadderBibsState();
  ResetRankStoreState();
  ResetLadderReportState();
  ResetLadderOutputState();
}

}  // namespace skicross
