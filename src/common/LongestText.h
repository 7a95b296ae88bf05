#pragma once
// The width a column of captions needs: the length of the longest of them.
#include <string>

namespace common {

// The length of the longest of the six texts.
int MaxTextLength(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d, const std::string& e, const std::string& f);

}  // namespace common
