#pragma once
// Rounding of points figures up to a whole number, as the ski cross calculation counts them.

namespace reports {

// The next whole number above the value: 2.4 gives 3, 2.995 and 2.9951 give 3, and a whole
// number counts one higher (2.0 gives 3, 680.0 gives 681), as the ski cross figures expect.
// Differences below a millionth from a whole number count as floating-point noise.
int RoundPointsUp(double value);

}  // namespace reports
