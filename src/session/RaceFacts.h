#pragma once
// Facts of the open race that floors below the subsystems that set them read: the racers
// the last draw put in the top seed and the para-event mark. Both travel with the race
// through the race state file.
#include <cstdint>

namespace startorder {

extern int16_t TopSeedCount;  // racers the last draw put in the top seed

}  // namespace startorder

namespace points {

// The race is a para event (points::ParaFactors::isParaActive reads it).
extern bool ParaEventActive;

}  // namespace points

namespace session {

// No top seed and no para event, as before the first race.
void ResetRaceFacts();

}  // namespace session
