#pragma once
// Shared set-up of the dialog-layer tests: every piece of shared state reset, the program's
// end caught, and the self-test output sent to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/DialogScaling.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ProgramExit.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace dlgtest {

// Thrown by the replaced program end; not a std::exception, so no error trap takes it.
struct ProgramEnded {
  int code;
};

class DialogLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    setenv("QVX_SELFTEST_OUT", out.path().c_str(), 1);
    common::SetEndProgramHandler([](int code) { throw ProgramEnded{code}; });
  }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::TempDir out;
};

}  // namespace dlgtest
