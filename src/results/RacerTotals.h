#pragma once
// Every racer's total time written into the racer file before the calculation and the
// unofficial results read the racers.
#include <string>

namespace results {

// path receives the racer file's path; oneRun: one run, else two runs. A racer without a
// run time (message 10) or an empty racer file (message 3) refuses the run: RptCancel set,
// false, no total written. In UnofficialMode nothing is written. The first racer of a
// special category (in a race that is not recreational) brings text 2267 once and sets
// RecRacersRemoved. Two runs: the sum of both times, "000.00" when either is "000.00"; one
// run: the run-1 time. Run-time errors reach the caller.
bool SetRacerTotals(std::string& path, bool oneRun);

}  // namespace results
