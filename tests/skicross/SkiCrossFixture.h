#pragma once
// Shared set-up of the ski cross tests: every piece of shared state reset, a scripted
// dialog host that records prompts, a temporary folder and the ladder fixtures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/Errors.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace sxtest {

class SkiCrossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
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
  static std::string Fixture(const std::string& name) {
    return std::string(TRIV_TEST_DATA) + "/skicross/" + name;
  }
  static std::string FixtureBytes(const std::string& name) {
    return testsupport::ReadFileBytes(Fixture(name));
  }
  // A copy of a fixture in the temporary folder, under its own or another name.
  std::string CopyOf(const std::string& name, const std::string& as = "") {
    const std::string path = tmp.file(as.empty() ? name : as);
    testsupport::WriteFileBytes(path, FixtureBytes(name));
    return path;
  }
  // The run-time error number the step raised, 0 when it ran through.
  static int ErrorOf(const std::function<void()>& step) {
    try {
      step();
    } catch (const common::RunError& e) {
      return e.number;
    }
    return 0;
  }
  int PromptCount(const std::string& text) const {
    int n = 0;
    for (const auto& p : dialogs->Prompts())
      if (p.find(text) != std::string::npos) ++n;
    return n;
  }

  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
  testsupport::TempDir tmp;
};

}  // namespace sxtest
