#pragma once
// The shell's state back to start-up (tests call it between cases).

namespace shell {

// The main window's model (session/ShellState) and the menu form state with the tabbed
// menu's page map.
void ResetState();

}  // namespace shell
