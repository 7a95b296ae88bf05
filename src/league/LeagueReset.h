#pragma once
// The league object in two levels: emptied for a new race, or wholly as at start-up.

namespace league {

// The league emptied, keeping the race level typed on a header in the run.
void ResetRaceState();

// The league emptied wholly.
void ResetProgramState();

}  // namespace league
