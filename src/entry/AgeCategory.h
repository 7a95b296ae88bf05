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

// True for the recreational codes (trimmed, any case): "EL", "JA", "JB", "KA", "KB", "SA",
// "R6", "R8", "U6", "U8", "MA" to "MM", "R10" to "R21" by twos (and "R21"), "U10". In a
// series ("SRS") or league ("LGR") race no code is recreational.
bool IsSpecialCategory(const std::string& code);

// The level a category code belongs to: "ACA" (academy codes "CO", "GM", "O1" to "O4"),
// "NAT" or "REC"; codes shorter than 2 or longer than 3 characters are "REC".
std::string CategoryLevel(const std::string& code);

// The category of a racer born in birthYear, computed at the level of the starting code
// (CategoryLevel); an academy code comes back unchanged, any other trimmed with the year.
std::string CategoryByRaceLevel(std::string& code, std::string& birthYear);

// GroupWidth := 3, or the longest trimmed group/class of the live racers of the open race
// (at most 10). A missing racer file is not created.
void CalcGroupWidth();

}  // namespace entry
