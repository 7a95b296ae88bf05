#pragma once
// The self-test run inside a test: the QVX_SELFTEST_* variables set for one case and
// restored after it, the process end caught as an exception that no check of the run can
// take for a run-time error, and the result and progress files read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/LineFiles.h"
#include "common/ProgramExit.h"
#include "selftest/SelfTestRunner.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace selftesttest {

// Not a std::exception: the checks catch those as run-time errors.
struct RunEnded {
  int code;
};

// The QVX_SELFTEST_* variables cleared for one case and restored after it.
class SelfTestEnvironment {
 public:
  SelfTestEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
  }
  ~SelfTestEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  SelfTestEnvironment(const SelfTestEnvironment&) = delete;
  SelfTestEnvironment& operator=(const SelfTestEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"QVX_SELFTEST_RACEDIR", "QVX_SELFTEST_OUT",
                                           "QVX_SELFTEST_RACES",   "QVX_SELFTEST_WORK",
                                           "QVX_SELFTEST_GOLDEN",  "QVX_SELFTEST_SXLDR"};
  std::map<std::string, std::optional<std::string>> saved_;
};

inline void Env(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

// Runs the self-test to its end (the process end caught); the exit code.
inline int RunToEnd() {
  common::SetEndProgramHandler([](int code) { throw RunEnded{code}; });
  try {
    selftest::RunSelfTest();
  } catch (const RunEnded& e) {
    return e.code;
  }
  return -1;
}

// The lines of a file, and whether one of them holds a text.
inline std::vector<std::string> FileLines(const std::string& path) {
  return common::SplitLines(testsupport::ReadFileBytes(path));
}
inline bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class SelfTestCase : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  static void Env(const char* name, const std::string& value) { selftesttest::Env(name, value); }
  static int Run() { return RunToEnd(); }

  std::vector<std::string> Lines(const std::string& name) const {
    return FileLines(out.file(name));
  }
  std::vector<std::string> Result() const { return Lines("result.txt"); }

  SelfTestEnvironment environment;
  testsupport::TempDir out;
};

}  // namespace selftesttest
