/*
 * Takes the largest of six byte lengths, so a character stored in several bytes counts more than
 * once.
 */
#include "common/LongestText.h"

#include <algorithm>

namespace common {

int MaxTextLength(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e, const std::string& f) {
  return static_cast<int>(std::max({a.size(), b.size(), c.size(), d.size(), e.size(), f.size()}));
}

}  // namespace common
