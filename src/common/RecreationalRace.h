#pragma once
// Whether a race is recreational, told by its codex.
#include <string>

namespace common {

// True for a codex starting with "REC" or "QVX" (any case, leading blanks ignored).
bool IsRecreationalRace(const std::string& raceCodex);

}  // namespace common
