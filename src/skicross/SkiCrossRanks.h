#pragma once
// What the results reports ask of a ski cross race's ranks.

namespace skicross {

// For the racer in cFLD: true only in a ski cross race ("SX") when the run-1 status is
// "DNF", the ladder bib (field 42) is set and the ski cross rank (field 44) lies between
// 1 and 998: the ladder ranked him although he did not finish his timed run.
bool IsRankedSkiCrossDnf();

}  // namespace skicross
