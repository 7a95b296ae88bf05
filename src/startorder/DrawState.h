#pragma once
// What the draw shares with the rest of the program: the top-seed count the last draw of
// the open race left (a race fact, session/RaceFacts), the two tables every random
// permutation fills, the top seed by points, the sort values of the seed-points re-sort
// (which the run-2 order and the results writers reuse for their own values) and the bibs
// by start position that the bib check and the start lists fill. Every table is indexed
// from 1 as the racer lists are; entry 0 is unused.
#include <array>
#include <cstdint>
#include <vector>

#include "session/RaceFacts.h"

namespace startorder {

// Filled by RandomPermutation(n), entries 1..n: DrawNumber(s) is the number drawn for
// slot s, DrawOrder(k) the slot filled by the k-th pick. Callers take
// DrawNumber(DrawOrder(k)) as the place of their k-th candidate.
extern std::vector<int32_t> DrawNumber;
extern std::vector<int32_t> DrawOrder;

// Filled by DrawTiedRacers, rows 1..n: [1] the start position given to the k-th racer of
// racefile::SortRecNo, [2] that racer's record number.
extern std::vector<std::array<int32_t, 3>> TopSeedTable;

// Parallel to racefile::SortRecNo: each listed racer's first sort value and tie value.
extern std::vector<float> SortKeyValue;
extern std::vector<float> SortTieValue;

// The bib of each start position 0..RacerCount + 10 (0: no racer holds the position).
extern std::vector<int32_t> DrawBibs;

// The tables above back to "no draw" (opening a race calls it; the top-seed count is reset
// with the race facts).
void ResetDrawState();

}  // namespace startorder
