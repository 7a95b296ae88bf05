#pragma once
// Small texts of racer data as the reports sort and print them.
#include <string>

namespace reports {

// By the trimmed code: "U6" "U06", "R6" "R06", "U8" "U08", "R8" "R08", "SR" "USR",
// "SA" "RSA"; any other code comes back as passed.
std::string NormaliseCategoryCode(const std::string& category);

}  // namespace reports
