#pragma once
// Shared set-up of the dialog-layer tests: every piece of state they touch starts clean,
// the program's end is caught, and the self-test output goes to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/DialogScaling.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ProgramExit.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "selftest/DialogScript.h"
#include "support/TempDir.h"

namespace dlgtest {

// Thrown by the replaced program end; not a std::exception, so no error trap takes it.
struct ProgramEnded {
  int code;
};

class DialogLayerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    common::SetEndProgramHandler(nullptr);
    ResetAll();
  }
  void ResetAll() {
    selftest::ResetState();
    common::ResetLanguageState();
    common::ResetErrorState();
    common::ResetDialogState();
    common::ResetProgressState();
    common::ResetScalingState();
    common::Headless = true;
    setenv("QVX_SELFTEST_OUT", out.path().c_str(), 1);
    common::SetEndProgramHandler([](int code) { throw ProgramEnded{code}; });
  }
  testsupport::TempDir out;
};

}  // namespace dlgtest
