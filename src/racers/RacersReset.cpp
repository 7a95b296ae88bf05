/*
 * Passes the reset on to ResetState, which does the work.
 */
#include "racers/RacersReset.h"

#include "racers/RacerState.h"

namespace racers {

void ResetProgramState() { ResetState(); }

}  // namespace racers
