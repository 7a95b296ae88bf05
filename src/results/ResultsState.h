#pragma once
// The results subsystem's state of the open race back to a race without calculation.

namespace results {

// The calculation state (session/CalcState), the finishers with race points and the
// ranking arrays of the last calculation.
void ResetState();

}  // namespace results
