#pragma once
// The one reset list of the tests: every piece of shared state of every subsystem back to
// its start value, so that no case sees what an earlier one left. A subsystem that adds a
// global adds its reset here, and every test picks it up.
namespace testsupport {

// Closes every file number, resets the state of every subsystem, the dialog layer, the
// self-test script, the regional format and the clock, removes the hooks that tests set,
// loads the English button captions and empties the temporary HOME.
void ResetAllState();

}  // namespace testsupport
