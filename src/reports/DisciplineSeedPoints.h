#pragma once
// The current racer's seed points for one discipline, read from the unpacked record.
#include <string>

namespace reports {

// The seed points of the current racer (cFLD values) for a trimmed discipline code:
// "D" 27, "S" 28, "G" 29, "SG" 30, "SC" / "AC" 31, "SX" 32 (SxSeedRank takes field 34),
// "KK" 33; "" for any other code.
std::string GetDisciplinePoints(const std::string& discipline);

}  // namespace reports
