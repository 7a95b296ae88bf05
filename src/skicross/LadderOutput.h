#pragma once
// Sends the ski cross ladder to the timing program: the exchange file of the race's ladder
// code (SX1-M16.MRC) in the exchange folder, with the racers ranked for the ladder in their
// first-round heats and open seeds up to the ladder size; or, in memory mode, only
// CurrentLadder for the ladder report.
// It settles the ladder code, adds the open seeds up to the size of that code, and writes nothing
// until every row names its heat and the code is a gender letter and 08, 16 or 32; the exchange
// file is then written fresh (an older one is deleted first, and a stop for missing qualification
// results leaves none). LadderBuildOk is a program-wide flag that the tests' reset list clears.
#include <string>

namespace skicross {

// False only after a ladder output stopped for want of qualification results; start-up
// clears it. The ladder report from memory goes on only while it is true.
extern bool LadderBuildOk;

// Builds the ladder from the racers' ladder bibs, qualification ranks and slot codes.
// memoryOnly fills CurrentLadder and writes, asks and deletes nothing but the ladder code
// (the number of competitors when the race has none).
void LdrOut(bool memoryOnly);

// A ladder code that may name a file: a gender letter (M, F, B, any case) and 08, 16 or
// 32, blanks around it aside.
bool IsSafeLadderCode(const std::string& ladderCode);

// Clears LadderBuildOk (start-up; tests).
void ResetLadderOutputState();

}  // namespace skicross
