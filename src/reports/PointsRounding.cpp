#include "reports/PointsRounding.h"

#include <cmath>

namespace reports {

int RoundPointsUp(double value) {
  // The ski cross figures rest on a whole number counting one higher (680 gives 681, the
  // default points limit is one more than the starters), so that stays. A fraction of .9951
  // and above no longer lifts two. A quotient such as 3400 / 5 may carry noise in its last
  // bits: it still counts as the whole number.
  const double nearest = std::nearbyint(value);
  if (std::fabs(value - nearest) <= 1e-6) return static_cast<int>(nearest) + 1;
  return static_cast<int>(std::ceil(value));
}

}  // namespace reports
