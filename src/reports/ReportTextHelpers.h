#pragma once
// Small texts of racer data as the reports sort and print them.
#include <string>

namespace reports {

// By the trimmed code: "U6" "U06", "R6" "R06", "U8" "U08", "R8" "R08"; "SR" and "SA"
// give "U" and "R" followed by the racer's category field (racefile::cFLD row 8, not
// trimmed); any other code comes back as passed.
std::string NormaliseCategoryCode(const std::string& category);

}  // namespace reports
