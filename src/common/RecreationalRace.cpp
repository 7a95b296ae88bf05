/*
 * Trims and upper-cases the codex so that two plain prefix comparisons settle the test.
 */
#include "common/RecreationalRace.h"

#include "common/TextHelpers.h"

namespace common {

bool IsRecreationalRace(const std::string& raceCodex) {
  if (raceCodex.size() < 3) return false;
  std::string c = UCase(TrimStr(raceCodex));
  return c.rfind("REC", 0) == 0 || c.rfind("QVX", 0) == 0;
}

}  // namespace common
