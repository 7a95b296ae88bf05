#include "session/RaceFacts.h"

namespace startorder {

int16_t TopSeedCount = 0;

}  // namespace startorder

namespace points {

bool ParaEventActive = false;

}  // namespace points

namespace session {

void ResetRaceFacts() {
  startorder::TopSeedCount = 0;
  points::ParaEventActive = false;
}

}  // namespace session
