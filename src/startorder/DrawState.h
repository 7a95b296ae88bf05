#pragma once
// What the last draw of the open race left that later runs need.
#include <cstdint>

namespace startorder {

extern int16_t TopSeedCount;  // racers the last draw put in the top seed

void ResetDrawState();

}  // namespace startorder
