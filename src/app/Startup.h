#pragma once
// The program's start, without any window of its own: the self-test branch, the debug
// log, the data folder, the language, the report page defaults, the splash and update
// check, the texts, the start values of the shared flags, the menu look and the first
// window, a race named on the command line, and the remaining tables. The windows it opens
// are reached through the shell's window hooks, so tests run it headless.
// shell::Main runs it and reaches the windows through the hooks of shell::Windows
// (session/ShellState: main window, splash, preferences, race options, main and tabbed menu, racer
// viewer, the end of the event loop); main.cpp installs the windows that exist. The splash and the
// main window are built, unseen, inside the start-up pause (Windows.buildFirstWindows, run by
// common::Pause before the rest of the pause is slept), so a start costs the pause plus showing
// them.
#include <string>

namespace shell {

// Runs the start-up sequence; commandLine is the whole argument text, one path or empty.
// ProgramFolder and VersionText are set before. A "/selftest" word runs the self-test
// (selftest::RunSelfTest), which ends the program; so does Cancel at the first-start
// language question (common::EndProgram).
void Main(const std::string& commandLine);

// The data folder rule: the folder standing for "c:\Trivenko\" when its "Events" folder
// exists; otherwise the one derived from the program folder, unless that lies among the
// installed programs ("PROGRAM FILES", "FIS\ZEZIZEROZUV\", /usr, /opt), which gives the
// folder standing for "c:\Trivenko\" too.
std::string ChooseDataFolder(const std::string& programFolder, bool eventsFolderExists);

// The steps of Main, each whole (tests run them one by one).
void SettleDataFolder();
void SettleLanguages();
// Asks the language at the first start (Cancel saves "0" and ends the program), then
// sets LangIndex and checks that its texts exist.
void SettleLanguage();
void SettleFieldHelp();
void ResetStartFlags();
void SettleLook();
void OpenCommandLineRace(const std::string& commandLine);

}  // namespace shell
