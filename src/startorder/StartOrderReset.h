#pragma once
// The draw's state in two levels: the open race's draw tables, and the program's run-2
// order choices and the hooks the menus set.

namespace startorder {

// The draw tables back to "no draw" (the top-seed count is a race fact).
void ResetRaceState();

// The run-2 order's choices and the way back to the draw menu and the league draw.
void ResetProgramState();

}  // namespace startorder
