/*
 * Runs four resets in turn, each clearing the state its own module keeps, and holds none itself.
 */
#include "points/PointsReset.h"

#include "points/PointsListPeriods.h"
#include "points/PointsState.h"
#include "points/PointsUpdate.h"
#include "points/RaceOptions.h"

namespace points {

void ResetProgramState() {
  ResetState();
  ResetRaceOptionsState();
  ResetPointsUpdateState();
  shell::ResetPointsListPeriods();
}

}  // namespace points
