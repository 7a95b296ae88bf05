#pragma once
// Regswap, the league registration installer: the operator chooses a new registration
// file, which is copied into the installer's own folder as "LGR Registration.ini", the
// file the main program reads there. The rules are here, headless; the program's main
// (src/regswap/main.cpp) and its Qt file dialog and message box (QtRegswap) are the edge.
#include <functional>
#include <string>

namespace regswap {

inline constexpr const char* kRegistrationFile = "LGR Registration.ini";
inline constexpr const char* kMessageTitle = "Regswap Message";
inline constexpr const char* kDialogTitle = "Indicate New 'LGR Registration.ini' File Location";
inline constexpr const char* kRefusedText =
    "INI File does not appear to be an < LGR Registration.ini File > - Execution Terminating";
inline constexpr const char* kReplacedText = "LGR Registration.ini File has been replaced";
inline constexpr const char* kFailedText =
    "LGR Registration.ini File could not be replaced - the old file was kept";

// The name a chosen file is judged by: its file name in proper case, cut at its first "."
// and trimmed, in upper case ("lgr registration.INI" -> "LGR REGISTRATION").
std::string NameUnderTest(const std::string& chosenPath);
// The name under test holds "LGR REG".
bool HasRegistrationName(const std::string& chosenPath);

// The folder the file goes to: the installer's own folder, with a trailing "/", dotted
// folder names included.
std::string TargetFolder(const std::string& programFolder);

// What the edge does for the installer: ask for a file ("" when cancelled) and show a
// message with one OK button.
struct Edge {
  std::function<std::string()> chooseFile;
  std::function<void(const std::string& text, const std::string& title)> message;
};

enum class Outcome { Cancelled, Refused, Installed, Failed };

// One installation: the chosen file must have a registration file's name and a
// "VERSION" section, or it is refused with the refusal message; it is copied beside the
// target as a temporary file, which then replaces the registration file, so a failed copy
// (message) leaves the old file as it was.
Outcome InstallRegistration(const std::string& programFolder, const Edge& edge);

}  // namespace regswap
