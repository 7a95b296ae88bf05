#pragma once
// The shell's state back to start-up.

namespace shell {

// The main window's model (session/ShellState) and the menu form state with the tabbed
// menu's page map.
void ResetState();

// What only a fresh program has: the menu form state, the tabbed menu's page map, the
// status bar commands, the field help texts and the update status. The main window's model
// is the session's (session::ResetProgramState); opening a race keeps all of it.
void ResetProgramState();

}  // namespace shell
