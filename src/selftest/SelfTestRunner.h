#pragma once
// The window-free regression run started by "trivenko /selftest": its folders and race list
// come from the QVX_SELFTEST_* environment variables, each sample race is recalculated in a
// work folder and compared with its committed files, and the outcome goes to result.txt,
// progress.txt and the exit code (0 pass, 1 failures, 2 no folders, 3 run-time error,
// 4 aborted).
// main and shell::Main call RunSelfTest before anything else when one word of the command line is
// "/selftest". The ski cross checks (selftest/SkiCrossChecks) run only when QVX_SELFTEST_SXLDR is
// exactly "1", after all races. The script, log and runaway counters every dialog honours are the
// dialog layer's (common/DialogScript). In self-test mode the ladder output and the folder picker
// remember no folder in the settings, so a run leaves the operator's settings alone
// (tests/selftest/RunSelfTest.cmake checks it under a home folder of its own); a race name that
// could lead out of its folder is refused, not used in a path.
#include <string>

namespace selftest {

// Run state, process-wide.
extern int FailureCount;
extern bool CalcPassed;
extern bool OfficialPassed;
extern std::string ResultFilePath;
extern std::string GoldenFolder;

// True when one blank-separated word of the command line is "/selftest" in any case; a
// path that merely contains "/selftest" is a race to open.
bool IsSelfTestMode(const std::string& commandLine);

// Runs the whole self-test and ends the process with its exit code (common::EndProgram).
[[noreturn]] void RunSelfTest();

// "FAIL " + text into the result file, counted.
void TestFail(const std::string& text);
// A failure when got and expected differ by more than 0.0001.
void CheckNear(const std::string& label, double got, double expected);
// One line appended to the result file; a line that cannot be written is lost.
void WriteResultLine(const std::string& text);
// The result file created empty; an error here is a run-time error of the run.
void CreateResultFile();
// "hh:nn:ss text" appended to progress.txt; errors are ignored.
void WriteProgress(const std::string& text);
// Unit checks of the time-text reader.
void TestTmeVal();

// A number as its shortest general decimal text (87.36, 0, 157.39).
std::string ShortNumber(double value);
// A race name that could make a path outside its folder ("/", "\", "..", "*", "?").
bool IsUnsafeRaceName(const std::string& raceName);

// Back to a normal run (tests call it between cases).
void ResetRunnerState();

}  // namespace selftest
