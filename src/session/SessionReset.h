#pragma once
// The shared state back to its start, in two levels: what opening a race clears, and what
// only a fresh program has (the main window's model with its window hooks, the entry modes).

namespace session {

// The calculation state, the race facts and the INI file section read last.
void ResetRaceState();

// The entry modes and the main window's model with its window hooks, as at start-up; the
// race level is ResetRaceState's.
void ResetProgramState();

}  // namespace session
