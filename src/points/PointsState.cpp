/*
 * Closes the open list and releases the pick database, then clears the shared variables and the
 * series options hook.
 */
#include "points/PointsState.h"

#include "points/PointsImport.h"
#include "points/PointsReader.h"
#include "points/SeriesOptions.h"
#include "racefile/FValues.h"

namespace points {

void ResetState() {
  ResetPointsReader();
  ReleasePickDatabase(false);
  PointsDbPath.clear();
  PickListLoaded = false;
  PickRacerLines.clear();
  DisciplineMaxPoints = 0;
  ShowSeriesOptions = nullptr;
}

}  // namespace points
