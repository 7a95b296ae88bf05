#pragma once
// The menu commands' state back to a fresh program (opening a race keeps it).

namespace menus {

// The hooks the windows set, the area steps and the output writers.
void ResetProgramState();

}  // namespace menus
