#pragma once
// The sort state of the start lists, the results reports and the self-test, taken from
// the race's sort options: up to five keys, each a letter (N nation, C club, D category,
// G group, B birth year) with its direction, the racer field it sorts on, and the SrtBy
// flags of the report engine.
#include <array>
#include <string>

namespace shell {

// SortKeyTable[i][1] letter and [i][2] direction of key position i = 1..5; index 0 unused.
extern std::array<std::array<std::string, 3>, 6> SortKeyTable;
// SortKeyFields[i]: the racer field key i sorts on, 0 for none.
extern std::array<int, 6> SortKeyFields;

// Fills the sort state from the race's SRT file (reports::ResetSortState first); an empty
// or missing file leaves it clear.
void LoadSortSettings();
// No key in the table (tests).
void ResetSortSettings();

}  // namespace shell
