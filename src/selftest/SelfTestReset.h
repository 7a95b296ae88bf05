#pragma once
// The self-test's own state back to a fresh program; its dialog script is the dialog
// layer's (common/CommonReset).

namespace selftest {

// The runner's counts and folders and the race checks' version mask.
void ResetProgramState();

}  // namespace selftest
