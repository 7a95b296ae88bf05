/*
 * Runs a generated shell script as a child process and checks what it received and how its end is
 * reported: exit code, timeout, abnormal stop or failure to start. The script leaves its arguments
 * in seen.txt beside itself, where the test reads them back. Further tests cover the program
 * lookup and the opening of documents, first through a replaced opener, then against a desktop
 * emptied by temporary environment variables.
 */
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A script that writes its arguments, one a line, and the variable TRIV_PROBE, then ends
// as told by its first argument.
std::string Script(const testsupport::TempDir& dir) {
  const std::string path = dir.file("probe script.sh");
  // In the hang case exec lets sleep take over the shell's own process, so ending that one process
  // ends the wait. In the crash case the shell kills itself with signal 9 and thus leaves no exit
  // code.
  testsupport::WriteFileBytes(path,
                              "#!/bin/sh\n"
                              "out=\"$(dirname \"$0\")/seen.txt\"\n"
                              "printf '%s\\n' \"$@\" > \"$out\"\n"
                              "printf 'probe=%s\\n' \"$TRIV_PROBE\" >> \"$out\"\n"
                              "case \"$1\" in\n"
                              "  fail) exit 3 ;;\n"
                              "  hang) exec sleep 30 ;;\n"
                              "  crash) kill -9 $$ ;;\n"
                              "esac\n"
                              "exit 0\n");
  // The script is started by its own path, so it needs the execute permission.
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

TEST(Process, ArgumentsReachTheProgramAsTheyStand) {
  testsupport::TempDir dir;
  const std::string script = Script(dir);
  // Blanks, quotes, shell characters and a Windows-1252 letter are no concern of a shell.
  const std::vector<std::string> args = {
      "ok", "two words", "\"quoted\"", "$HOME; rm -rf x", "`id`", "Z\xFCrich", ""};
  const platform::ProcessResult run =
      platform::RunProgram(script, args, 10000, {{"TRIV_PROBE", "set"}});
  EXPECT_TRUE(run.started);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.error, "");
  // The Windows-1252 letter arrives as UTF-8, and the empty last argument still gets its own line,
  // hence the two line ends before probe=set.
  EXPECT_EQ(testsupport::ReadFileBytes(dir.file("seen.txt")),
            "ok\ntwo words\n\"quoted\"\n$HOME; rm -rf x\n`id`\n" +
                platform::Cp1252ToUtf8("Z\xFCrich") + "\n\nprobe=set\n");
}

TEST(Process, HowARunEnds) {
  testsupport::TempDir dir;
  const std::string script = Script(dir);
  struct Case {
    std::string program, mode;
    bool started, finished, timedOut;
    int exitCode;
    std::string error;
  };
  const std::vector<Case> cases = {
      {script, "fail", true, true, false, 3, "exit code 3"},
      {script, "hang", true, false, true, -1, "no answer within 1 seconds"},
      {script, "crash", true, false, false, -1, "it stopped abnormally"},
      {dir.file("no such program"), "ok", false, false, false, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + c.program);
    const auto start = std::chrono::steady_clock::now();
    const platform::ProcessResult run = platform::RunProgram(c.program, {c.mode}, 1000);
    // The hang case would sleep for 30 seconds; with a limit of 1000 milliseconds, a return within
    // 10 seconds shows that the run was cut short and not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(run.started, c.started);
    EXPECT_EQ(run.finished, c.finished);
    EXPECT_EQ(run.timedOut, c.timedOut);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // An empty expected error means that some message must be given, with its wording left open.
    if (c.error.empty()) EXPECT_FALSE(run.error.empty());
    else EXPECT_EQ(run.error, c.error);
  }
}

TEST(Process, ProgramsAreFoundOnThePath) {
  EXPECT_EQ(platform::FindProgram("sh").empty(), false);
  EXPECT_EQ(platform::FindProgram("no-such-program-of-ours"), "");
  EXPECT_EQ(platform::FindProgram(""), "");
}

TEST(Process, DocumentsGoToTheOpenerTestsSet) {
  std::vector<std::string> opened;
  platform::SetDocumentOpener([&opened](const std::string& path) {
    opened.push_back(path);
    return path != "/refused.pdf";
  });
  EXPECT_TRUE(platform::OpenDocument("/races/SX1-LDRRPT.pdf"));
  EXPECT_FALSE(platform::OpenDocument("/refused.pdf"));
  // The opener holds a reference to the local vector, so it has to be removed before that vector
  // goes out of scope.
  platform::SetDocumentOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"/races/SX1-LDRRPT.pdf", "/refused.pdf"}));
}

// Sets environment variables for the test's lifetime, restoring the earlier values.
class ScopedVariables {
 public:
  explicit ScopedVariables(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      // The old value is copied because setenv may invalidate the pointer from getenv; nullopt
      // keeps an unset variable apart from an empty one.
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedVariables() {
    // Values go back in the order they were saved, so a name may be listed only once: a second
    // entry would restore the value set by the first.
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  ScopedVariables(const ScopedVariables&) = delete;
  ScopedVariables& operator=(const ScopedVariables&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Process, DocumentNoProgramTakesIsReportedNotOpened) {
  if (platform::FindProgram("xdg-mime").empty()) GTEST_SKIP() << "xdg-mime is not installed";
  const testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.file("ladder.pdf"), "%PDF-1.4\n");
  // A desktop without a single application: nobody takes a PDF or an HTML file.
  const ScopedVariables desktop({{"HOME", dir.folder()},
                                 {"XDG_CONFIG_HOME", dir.file("config")},
                                 {"XDG_CONFIG_DIRS", dir.file("etc")},
                                 {"XDG_DATA_HOME", dir.file("data")},
                                 {"XDG_DATA_DIRS", dir.file("share")},
                                 {"XDG_CURRENT_DESKTOP", ""}});
  EXPECT_FALSE(platform::OpenDocument(dir.file("ladder.pdf")));
}

}  // namespace
