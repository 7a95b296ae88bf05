/*
 * Drives the regression run from environment variables to the process exit code. RunSelfTest
 * prepares the shared state and folders, then takes each race through file, calculation, official
 * and XML checks, where a failed calculation or official check stops the later steps of that race.
 * Checks report through TestFail, which counts the failure and appends a line to the result file;
 * the final verdict rests on that count alone. ResultFilePath must be set before anything is
 * reported, and an error that escapes a check ends the whole run with code 3.
 */
#include "selftest/SelfTestRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Headless.h"
#include "common/NumberText.h"
#include "common/ProgramExit.h"
#include "common/TextHelpers.h"
#include "output/ResultDataFiles.h"
#include "platform/Clock.h"
#include "selftest/RaceChecks.h"
#include "selftest/SkiCrossChecks.h"
#include "session/ShellState.h"
#include "skicross/SkiCrossPoints.h"

#ifndef PROJECT_VERSION_TEXT
#define PROJECT_VERSION_TEXT "0.0.0"
#endif

namespace selftest {

// TestFail raises it; a check can compare it with its value on entry to learn whether it failed
// itself.
int FailureCount = 0;
bool CalcPassed = false;
bool OfficialPassed = false;
std::string ResultFilePath;
std::string GoldenFolder;

namespace {

// The progress file is named from the output folder as set.
std::string ProgressFolder;

// An unset variable and an empty one give the same result, so callers test only for empty.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An empty folder stays empty; adding a slash would turn an unset folder into the file system's
// root.
std::string WithSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder;
  return folder + "/";
}

// Appends one CR LF line; false when it could not be written.
bool AppendLine(const std::string& path, const std::string& text) {
  try {
    const int n = common::GetFreeFile();
    if (n == 0) return false;
    // The guard is made before the open, so the number is covered even when OpenFile throws.
    common::FileNumberGuard guard(n);
    common::OpenFile(n, path, common::FileMode::Append);
    common::WriteLine(n, text);
    return true;
  } catch (const common::RunError&) {
    return false;
  }
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

// Whole words are compared: "/SelfTest" matches, while "/data/selftest/a" does not.
bool IsSelfTestMode(const std::string& commandLine) {
  for (const std::string& word : common::SplitAt(commandLine, ' '))
    if (common::UCase(word) == "/SELFTEST") return true;
  return false;
}

// Fifteen significant digits hide binary rounding noise, so 87.36 prints as "87.36"; a negative
// zero prints as "0".
std::string ShortNumber(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string result = text;
  return result == "-0" ? "0" : result;
}

bool IsUnsafeRaceName(const std::string& raceName) {
  for (const char* part : {"/", "\\", "..", "*", "?"})
    if (raceName.find(part) != std::string::npos) return true;
  return false;
}

void TestFail(const std::string& text) {
  ++FailureCount;
  WriteResultLine("FAIL " + text);
}

void CheckNear(const std::string& label, double got, double expected) {
  if (std::fabs(got - expected) > 0.0001)
    TestFail(label + ": got " + ShortNumber(got) + " expected " + ShortNumber(expected));
}

void WriteResultLine(const std::string& text) { AppendLine(ResultFilePath, text); }

void CreateResultFile() {
  const int n = common::GetFreeFile();
  common::FileNumberGuard guard(n);
  common::OpenFile(n, ResultFilePath, common::FileMode::Output);
}

void WriteProgress(const std::string& text) {
  // Until RunSelfTest has set the folder, progress calls from the checks do nothing.
  if (ProgressFolder.empty()) return;
  const platform::LocalDateTime now = platform::Now();
  AppendLine(ProgressFolder + "/progress.txt", TwoDigits(now.hour) + ":" + TwoDigits(now.minute) +
                                                   ":" + TwoDigits(now.second) + " " + text);
}

void TestTmeVal() {
  // One minute is 60 seconds, so 1:27.36 is 60 + 27.36 = 87.36.
  CheckNear("TmeVal(1:27.36)", common::TmeVal("1:27.36"), 87.36);
  CheckNear("TmeVal(43.84)", common::TmeVal("43.84"), 43.84);
  CheckNear("TmeVal(2:37.39)", common::TmeVal("2:37.39"), 157.39);
  CheckNear("TmeVal(blank)", common::TmeVal(""), 0);
}

void RunSelfTest() {
  SelfTestMode = true;
  DialogCount = 0;
  DialogLog.clear();
  SelfTestInput.clear();
  common::Headless = true;
  shell::VersionText = PROJECT_VERSION_TEXT;
  shell::NewLine = "\r\n";
  // The official results write SD3 and SD7 through the output subsystem's data step.
  output::InstallResultDataStep();
  // The rank shares, as the program's start-up fills them.
  skicross::InitSkiCrossPercentages();

  std::string raceFolder = Env("QVX_SELFTEST_RACEDIR");
  const std::string outFolder = Env("QVX_SELFTEST_OUT");
  std::string races = common::TrimStr(Env("QVX_SELFTEST_RACES"));
  if (races.empty()) races = "SLMEN";
  // Code 2 is given before the result file has a path, so the exit code is the only sign of this
  // outcome.
  if (raceFolder.empty() || outFolder.empty()) common::EndProgram(2);
  // An output folder that is not there is no output folder: nothing could be written.
  std::error_code ec;
  if (!std::filesystem::is_directory(common::NativePath(outFolder), ec)) common::EndProgram(2);

  raceFolder = WithSlash(raceFolder);
  std::string workRoot = Env("QVX_SELFTEST_WORK");
  // Without a work folder of its own the run puts its race copies under the output folder.
  workRoot = WithSlash(workRoot.empty() ? WithSlash(outFolder) : workRoot);
  FailureCount = 0;
  ResultFilePath = WithSlash(outFolder) + "result.txt";
  ProgressFolder = outFolder;
  GoldenFolder = WithSlash(Env("QVX_SELFTEST_GOLDEN"));

  int exitCode = 0;
  try {
    CreateResultFile();
    WriteResultLine("Trivenko " + shell::VersionText + " selftest");
    TestTmeVal();
    for (const std::string& race : common::SplitAt(races, ' ')) {
      // Repeated blanks give empty pieces. A list of just "-" runs no race and, not being empty,
      // also keeps the default race out, which leaves room for the ski cross checks alone.
      if (race.empty() || race == "-") continue;
      // The name becomes file and folder names: nothing may lead out of the folders.
      if (IsUnsafeRaceName(race)) {
        TestFail("race name '" + race +
                 "' may not hold '/', '\\', '..', '*' or '?'; the race is skipped");
        continue;
      }
      const std::string work = workRoot + "work" + race + "/";
      TestRaceFiles(raceFolder, race);
      TestCalc(raceFolder, race, work);
      // The official results are redone on this calculation, so they are not tried when it did not
      // pass.
      if (!CalcPassed) continue;
      TestOfficial(raceFolder, race, work);
      if (OfficialPassed) TestXml(raceFolder, race, work);
    }
    // The ski cross checks run on the sample race SXLADDER only when asked for exactly.
    if (Env("QVX_SELFTEST_SXLDR") == "1") {
      TestSxLadder(raceFolder, workRoot);
      TestSxTie(raceFolder, workRoot);
      TestSxRank(raceFolder, workRoot);
    }
    if (FailureCount == 0) {
      WriteResultLine("RESULT: PASS");
    } else {
      WriteResultLine("RESULT: FAIL (" + std::to_string(FailureCount) + " failure(s))");
      exitCode = 1;
    }
  } catch (const common::RunError& e) {
    WriteResultLine("ERROR " + std::to_string(e.number) + ": " + e.what());
    WriteResultLine("RESULT: FAIL (runtime error)");
    exitCode = 3;
  } catch (const std::exception& e) {
    WriteResultLine("ERROR " + std::to_string(common::kErrInvalidCall) + ": " + e.what());
    WriteResultLine("RESULT: FAIL (runtime error)");
    exitCode = 3;
  }
  common::EndProgram(exitCode);
}

void ResetRunnerState() {
  FailureCount = 0;
  CalcPassed = false;
  OfficialPassed = false;
  ResultFilePath.clear();
  GoldenFolder.clear();
  ProgressFolder.clear();
}

}  // namespace selftest
