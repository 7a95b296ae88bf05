#pragma once
// The one reset list of the whole program, floor by floor: each subsystem's program state
// (ResetProgramState) and, through the race list (racefile::ResetAllRaceState), its race
// state. Tests run it between cases and fuzz targets between inputs; the program starts
// fresh and opening a race runs only the race list.

namespace app {

// Every subsystem's state, hooks included, back to where a fresh program starts.
void ResetAllState();

}  // namespace app
