/*
 * Each reset only delegates, and neither calls the other, so a full reset needs both.
 */
#include "results/ResultsReset.h"

#include "results/CsvLoad.h"
#include "results/ResultsCommand.h"
#include "results/ResultsState.h"

namespace results {

void ResetRaceState() { ResetState(); }

void ResetProgramState() {
  ResetCsvLoadState();
  ResetResultsCommand();
}

}  // namespace results
