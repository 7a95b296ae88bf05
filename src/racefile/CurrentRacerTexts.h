#pragma once
// The current racer's birth year and category as the reports, start lists and results sort
// and print them, read from his unpacked fields (racefile::cFLD).
#include <string>

namespace racefile {

// The current racer's four-digit birth year from racefile::cFLD: field 19 trimmed, or,
// when that is empty or holds "*", "19" and field 9 when field 9 is not blank; else "".
std::string BirthYearText();

// By the trimmed code: "U6" "U06", "R6" "R06", "U8" "U08", "R8" "R08"; "SR" and "SA"
// give "U" and "R" followed by the racer's category field (racefile::cFLD row 8, not
// trimmed); any other code comes back as passed.
std::string NormaliseCategoryCode(const std::string& category);

}  // namespace racefile
