#pragma once
// Headless runs (tests, self-test) and the pauses they skip.

namespace common {

// Headless runs set this so pauses and progress windows never block.
extern bool Headless;
// Blocks for the given seconds; does nothing in a headless run (tests, self-test).
void Pause(float seconds);

}  // namespace common
