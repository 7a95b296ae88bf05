#pragma once
// The race F-value: the race points factor of the discipline, kept in the weather file,
// with the default of each discipline code when the file holds none.
#include <string>

namespace points {

// Default F-value of a discipline code, trimmed and case-ignored: D 1250, S 730, G 1010,
// SG 1190, SC and AC 1360, KK 870 (0 in a para event); any other code 0.
double DefaultFValue(const std::string& discipline, bool paraEvent);

// Sets fValue from columns 72-75 of record 2 of the weather file, or to the default of
// racefile::RaceDiscipline when they are blank. Without records the default is taken:
// an empty weather file is deleted, a missing one is not created.
void GetFValue(const std::string& weatherFilePath, double& fValue);

}  // namespace points
