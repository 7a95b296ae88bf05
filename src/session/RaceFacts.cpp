#include "session/RaceFacts.h"

namespace points {

bool ParaEventActive = false;

}  // namespace points
