#pragma once
// Headless runs (tests, self-test) and the pauses they skip.
// Headless is true unless the program's main sets it false: progress windows and pauses then do
// nothing and never block a run.

#include <functional>

namespace common {

// Headless runs set this so pauses and progress windows never block.
extern bool Headless;
// Blocks for the given seconds; does nothing in a headless run (tests, self-test).
void Pause(float seconds);
// Runs meanwhile (when set), then blocks for what is left of the seconds counted from the
// call, so work the operator cannot see fills the pause instead of following it.
void Pause(float seconds, const std::function<void()>& meanwhile);

}  // namespace common
