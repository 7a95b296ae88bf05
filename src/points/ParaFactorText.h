#pragma once
// The factored run time of a para event: the time as entered multiplied by the factor of the
// racer's class for the race discipline. Used by the run-time entry, the run-time loaders,
// the best-of time and the factoring of the whole racer file.
#include <string>

namespace entry {

// What ParaFactorText answers for a class without a factor.
inline constexpr const char* kFactorError = "!!ERROR!!";

// Outside a para event: timeText, factorText untouched. In a para event: the class's factor
// (points::RaceParaFactors().Factor) goes into factorText with two integer digits and seven
// decimals ("00.8500000"), and the answer is time x factor with three integer digits and two
// decimals, rounded half up ("045.20" x 0.85 gives "038.42"); a blank time comes back as it
// is. A class without a factor gives kFactorError with factorText "1.0".
std::string ParaFactorText(const std::string& groupClass, const std::string& timeText,
                           std::string& factorText);

}  // namespace entry
