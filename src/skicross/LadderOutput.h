#pragma once
// Sends the ski cross ladder to the timing program: the exchange file of the race's ladder
// code (SX1-M16.MRC) in the program folder, with the racers ranked for the ladder in their
// first-round heats, or, in memory mode, only CurrentLadder for the ladder report.

namespace skicross {

// True once a ladder was built without a fault since start-up; the ladder report asks it
// before printing from memory.
extern bool LadderBuildOk;

// Builds the ladder from the ranked racers. memoryOnly fills CurrentLadder and writes,
// asks and deletes nothing.
void LdrOut(bool memoryOnly);

// Clears LadderBuildOk (start-up; tests).
void ResetLadderOutputState();

}  // namespace skicross
