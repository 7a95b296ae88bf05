#pragma once
// Ski cross race points: the race value that a field-strength figure and the event level
// give, the share of that value each final rank earns, and the points calculation that
// completes the final ranks, writes every starter's points and the one-page calculation
// report CLC (report id "RACECALC").
// Every question and every refusal comes before it writes a racer (the passes are read first, then
// written); it writes CLC alone, no data file, and leaves CalcRunsDone 0, which the official
// results accept for a ski cross race. The rank shares SXRankPercent are filled by the start-up,
// the self-test and the tests' reset list.
#include <array>
#include <cstdint>
#include <string>

namespace skicross {

// Share of the race value for final ranks 1..100; entry 0 stays 0. Every entry is the
// double nearest its decimal value (0.0197 for the 36th), never a sum of steps.
extern std::array<double, 101> SXRankPercent;

// Fills SXRankPercent (start-up does it once).
void InitSkiCrossPercentages();

// Race value of a field-strength figure at the event level (trimmed; "1" .. "5", "3A",
// "3a" or blank): -1 (no race points) gives 0, level "1" 1000, otherwise the figure's
// bucket (0..1000), capped by the level.
int16_t SkiCrossRaceValue(int16_t figure, const std::string& level);

// A racer's points as text ("390.000"): the race value times the share of the rank, three
// decimals, no leading zeros. A rank outside 1..100 earns nothing ("0.000").
std::string SkiCrossRacerPoints(int16_t rank, int16_t raceValue);

// The points calculation of the open ski cross race. runFlag becomes "" at the start and
// "Y" (one run) or "N" (total or best of) once the basis is chosen. Deletes CLC, OFC and
// the result data files first; every refusal (jury, weather, run times, no racers, ladder
// not loaded, no starters) and every cancel comes before a racer is written. On return
// RptCancel is clear when the report CLC was written; CalcRunsDone stays 0.
void CalcSkiCrossPoints(std::string& runFlag);

// The rank table back to its state before start-up (all 0).
void ResetSkiCrossPoints();

}  // namespace skicross
