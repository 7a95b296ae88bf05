#include "points/PointsState.h"

#include "points/FValues.h"
#include "points/PointsReader.h"

namespace points {

void ResetState() {
  ResetPointsReader();
  DisciplineMaxPoints = 0;
}

}  // namespace points
