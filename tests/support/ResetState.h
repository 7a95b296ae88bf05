#pragma once
// The reset of the tests: the program's one reset list (app::ResetAllState), so that no
// case sees what an earlier one left, and what only tests have. A subsystem that adds a
// global resets it in its own ResetRaceState or ResetProgramState, and every test picks it
// up.
namespace testsupport {

// Every subsystem's race and program state back to its start value (files closed, the
// dialog layer and its script, the regional format, the clock and the random source, the
// hooks that tests set, the English button captions), then the temporary HOME emptied.
void ResetAllState();

}  // namespace testsupport
