#pragma once
// The racer lists' state back to a fresh program (opening a race keeps it).

namespace racers {

// Picked racers, the pick list, the viewer and the hooks the league and entry form set.
void ResetProgramState();

}  // namespace racers
