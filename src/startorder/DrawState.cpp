#include "startorder/DrawState.h"

namespace startorder {

int16_t TopSeedCount = 0;

void ResetDrawState() { TopSeedCount = 0; }

}  // namespace startorder
