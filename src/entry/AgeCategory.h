#pragma once
// Racer categories from the birth year, the season and the race level, and the width of
// the group/class column.
#include <string>

namespace entry {

extern int GroupWidth;  // 3..10

// The category for a four-digit birth year at a level ("REC", "NAT" or "FIS"; an empty
// level becomes "NAT" in the caller's variable). Other levels, and birth years that are
// not four-character numbers, give the category back (trimmed). The result is also
// stored in category; category and birthYear come back trimmed.
std::string CalcAgeCategory(std::string& birthYear, std::string& category, std::string& level);

// GroupWidth := 3, or the longest trimmed group/class of the live racers of the open race
// (at most 10). A missing racer file is not created.
void CalcGroupWidth();

}  // namespace entry
