#include "points/PointsState.h"

#include "points/PointsReader.h"

namespace points {

void ResetState() { ResetPointsReader(); }

}  // namespace points
