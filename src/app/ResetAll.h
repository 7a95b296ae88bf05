#pragma once
// The one reset list of the whole program, floor by floor: each subsystem's program state
// (ResetProgramState) and, through the race list (racefile::ResetAllRaceState), its race
// state. Tests run it between cases and fuzz targets between inputs; the program starts
// fresh and opening a race runs only the race list.
// Each global lives in the namespace of the subsystem that owns it, in that subsystem's state
// header, or in src/session when floors below the owner read it, and is reset by its floor's reset
// file (racefile/RaceFileReset, results/ResultsReset, ..., session/SessionReset,
// common/CommonReset, platform/PlatformReset) on one of two levels kept apart by name:
// ResetRaceState() empties what belongs to the open race, ResetProgramState() the rest (options,
// caches, the hooks the upper floors and the windows set at start-up, the dialog layer and its
// script). The race list racefile::ResetAllRaceState (shell/RaceOpen) calls each floor's
// ResetRaceState() and is all that opening a race and the self-test's race checks reset, so hooks,
// the dialog host and the settings stay; ResetAllState runs it after the platform's and common
// floor's program state and then each floor's ResetProgramState(). A new global is reset in its
// floor's function of the right level, never in a list of its own.

namespace app {

// Every subsystem's state, hooks included, back to where a fresh program starts.
void ResetAllState();

}  // namespace app
