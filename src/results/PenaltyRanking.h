#pragma once
// The racers the race penalty rests on: every finisher (a racer with race points) in
// finishing order, and the top of that order (the first ten, with the racers tied on the
// tenth's race points up to place 14) in order of seed points. The tie order of both is
// part of the result: it decides who stands in the best five.
#include <cstdint>
#include <vector>

namespace results {

// Index 0 unused; sized record count + 11 by RankRacersForPenalty.
extern std::vector<int32_t> SortRecNo2;  // 1..n the top table in seed order
extern std::vector<int32_t> SortRecNo3;  // 1..F every finisher in finishing order
extern std::vector<float> SortValue2;    // 1..n run-1 start positions; n+1..F race points
extern std::vector<float> SortValue3;    // 1..n race points; n+1..F run-1 start positions
// 10, or the finishing place (11 to 14) of the deepest of the best five.
extern int TopTableDepth;

// Reads the open race's racer file (deleted records and race points "9999.99" passed
// over). Leaves racefile::SortRecNo 1..n with the top table in seed order (best seed
// points first; equal seeds: more race points first, then the lower start position) and
// n+1..F with the other finishers in finishing order (fewer race points first; equal
// points: the later start position first); SortValue 1..n their seed points;
// RacerCount and RacerRecordCount n. Run-time errors reach the caller.
void RankRacersForPenalty();

// The work arrays emptied and TopTableDepth 10 (end of a calculation run, tests).
void EraseRankingArrays();

}  // namespace results
