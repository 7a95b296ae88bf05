#pragma once
// Shared set-up of the common-library tests: every piece of shared state reset, a known
// regional format on the real clock, and a scripted dialog host that records prompts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace libtest {

inline platform::RegionalFormat DecimalPoint(const std::string& datePattern = "dd/MM/yyyy") {
  platform::RegionalFormat f;
  f.decimalSeparator = '.';
  f.groupSeparator = ',';
  f.shortDatePattern = datePattern;
  return f;
}

inline platform::RegionalFormat DecimalComma(const std::string& datePattern = "dd.MM.yyyy") {
  platform::RegionalFormat f;
  f.decimalSeparator = ',';
  f.groupSeparator = '.';
  f.shortDatePattern = datePattern;
  return f;
}

class LibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    platform::SetRegionalFormat(DecimalPoint());
    dialogs = std::make_unique<testsupport::ScriptedDialogs>();
  }
  void TearDown() override {
    dialogs.reset();
    testsupport::ResetAllState();
  }
  // A fresh host (the old one must go first: it restores the host it replaced).
  void NewDialogs() {
    dialogs.reset();
    dialogs = std::make_unique<testsupport::ScriptedDialogs>();
  }
  // Prompts shown since the test began.
  const std::vector<std::string>& Prompts() const { return dialogs->Prompts(); }
  // The run-time error number the step raised, 0 when it ran through.
  static int ErrorOf(const std::function<void()>& step) {
    try {
      step();
    } catch (const common::RunError& e) {
      return e.number;
    }
    return 0;
  }

  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
  testsupport::TempDir tmp;
};

}  // namespace libtest
