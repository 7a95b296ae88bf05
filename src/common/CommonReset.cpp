/*
 * Puts the common floor back by calling the reset of each of its parts in turn, open files first.
 */
#include "common/CommonReset.h"

#include "common/DebugLog.h"
#include "common/DialogScaling.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Headless.h"
#include "common/ProgramExit.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace common {

void ResetProgramState() {
  CloseAllFiles();
  SetWriteFailure("");
  Headless = true;
  DebugLog().Reset();
  ResetErrorState();
  ResetDialogState();
  ResetProgressState();
  ResetScalingState();
  // Loads the button captions again too.
  ResetLanguageState();
  // Null takes out the installed handlers, so one left by an earlier test case is not called in
  // the next.
  SetEndProgramHandler(nullptr);
  SetMayEndProgramHook(nullptr);
  selftest::ResetState();
}

}  // namespace common
