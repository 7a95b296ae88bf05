#pragma once
// The results' state in two levels: the open race's calculation and ranking, and the
// program's load and results command state.

namespace results {

// The calculation state and the ranking of the last calculation.
void ResetRaceState();

// The comma-separated load's fields and hook, the results command's options.
void ResetProgramState();

}  // namespace results
