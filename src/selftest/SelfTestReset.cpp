/*
 * Puts the runner's state and the race checks' state back between test cases.
 */
#include "selftest/SelfTestReset.h"

#include "selftest/RaceChecks.h"
#include "selftest/SelfTestRunner.h"

namespace selftest {

void ResetProgramState() {
  ResetRunnerState();
  ResetRaceCheckState();
}

}  // namespace selftest
