/*
 * Clears calculation state, finisher count and ranking arrays together, so none outlives the
 * others.
 */
#include "results/ResultsState.h"

#include "results/PenaltyRanking.h"
#include "results/RaceCalc.h"
#include "session/CalcState.h"

namespace results {

void ResetState() {
  ResetCalcState();
  FinisherPointsCount = 0;
  EraseRankingArrays();
}

}  // namespace results
