/*
 * Starts this same executable under strace and returns the log it wrote, line by line. The traced
 * run learns its role from environment variables, which are set on this process just long enough
 * for posix_spawnp to pass them on and are then put back. A failed start or a non-zero exit gives
 * no lines.
 */
#include "support/TracedRun.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/TempDir.h"

extern char** environ;

namespace testsupport {

namespace {

// Sets a variable for the life of the scope and puts back what it was.
class EnvScope {
 public:
  EnvScope(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    // Copied, since the setenv below may invalidate the pointer; had_ keeps a variable set to
    // nothing apart from one not set.
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvScope() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;

 private:
  // Not copied, so the caller's name must outlive the scope.
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// The option goes last so that it wins over an earlier setting: "verbosity=1" becomes
// "verbosity=1:detect_leaks=0", and with nothing set the result is just "detect_leaks=0".
std::string WithoutLeakCheck() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string before = asan ? asan : "";
  return before + (before.empty() ? "" : ":") + "detect_leaks=0";
}

}  // namespace

std::vector<std::string> TracedRun(const std::string& gtestFilter, const std::string& log,
                                   const std::string& calls, const std::string& variable,
                                   const std::string& value) {
  // Resolved here, because inside strace the link would name strace itself.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {"strace",
                                   "-f",
                                   "-qq",
                                   "-o",
                                   log,
                                   "-e",
                                   "trace=" + calls,
                                   self,
                                   "--gtest_filter=" + gtestFilter};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int spawned = 0;
  pid_t pid = 0;
  {
    EnvScope traced(variable.c_str(), value);
    EnvScope asan("ASAN_OPTIONS", WithoutLeakCheck());
    // The traced run's own report stays out of this one's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    spawned = posix_spawnp(&pid, "strace", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
  }
  if (spawned != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  // strace ends with the exit status of the program it traced, so a failed test shows up here.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::vector<std::string> lines;
  std::istringstream in(ReadFileBytes(log));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace testsupport
