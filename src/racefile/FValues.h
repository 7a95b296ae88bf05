#pragma once
// The race F-value: the race points factor of the discipline, kept in the weather file,
// with the default of each discipline code when the file holds none; the discipline an
// F-value stands for; and the checks before a race calculation, which set the discipline
// maximum points.
#include <string>

namespace points {

// Default F-value of a discipline code, trimmed and case-ignored: D 1250, S 730, G 1010,
// SG 1190, SC and AC 1360, KK 870 (0 in a para event); any other code 0.
double DefaultFValue(const std::string& discipline, bool paraEvent);

// Sets fValue from columns 72-75 of record 2 of the weather file, or to the default of
// racefile::RaceDiscipline when they are blank. Without records the default is taken:
// an empty weather file is deleted, a missing one is not created.
void GetFValue(const std::string& weatherFilePath, double& fValue);

// The discipline code that owns an F-value, compared in the order 1250 "D", 730 "S",
// 1010 "G", 1190 "SG", 1360 "AC" (never "SC") and the KK value, 870, or 0 in a para event;
// "" when none is equal.
std::string DisciplineFromFValue(double fValue);

// The discipline maximum points of the race calculation, set by mnuCLC_CHK_Rtns.
extern double DisciplineMaxPoints;

// The checks before a calculation. The maximum points from racefile::RaceDiscipline as
// stored: under FIS rules " D"/"DH" 330, "SG" 270, " S"/"SL" 165, " G"/"GS" 220, "SC"/"AC"
// 270; in other races 500 for every alpine code and "KK" (also into WeatherValue10). Any
// other code: message 45 and false, the maximum left as it was. Then the race files
// header, racers, weather and a readable racer file (no weather in a league race), whose
// check shows the message of the first one missing. True when the race may be calculated.
bool mnuCLC_CHK_Rtns();

}  // namespace points
