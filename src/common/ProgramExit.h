#pragma once
// The one way the program ends at once (Abort in the error dialog, a self-test abort).
// Tests replace it so that the ending can be observed without losing the test process.
// SetMayEndProgramHook is the way for an upper layer with unsaved typing to save it or keep
// the program running when the operator chose Abort; the program sets none yet (tests do).
#include <functional>

namespace common {

[[noreturn]] void EndProgram(int exitCode);

// Replaces the routine EndProgram runs; nullptr restores the real process exit.
// A replacement must not return (it may throw).
void SetEndProgramHandler(std::function<void(int)> handler);

// Asked before the operator's own request ends the program (Abort in the error dialog):
// an upper layer with unsaved typing may save it or keep the program running (false).
// None set: the program may end. EndProgram itself never asks.
void SetMayEndProgramHook(std::function<bool()> hook);
bool MayEndProgram();

}  // namespace common
