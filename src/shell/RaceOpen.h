#pragma once
// Making one race the open race: a race named on the command line, one the operator picks
// or a new one, created empty or from an old race; racer files of older versions are
// converted after a question; the race's state, jury, snow-seed and league data are read.
#include <functional>
#include <string>

#include "session/ProgramFacts.h"

namespace racefile {

// Windows of later subsystems that opening shows; installed by the program. Not
// installed: the race options are not shown, and the copy options copy nothing.
extern std::function<void()> ShowRaceOptionsDialog;  // frmOptRace, modal
extern std::function<void()> ShowCopyOptionsDialog;  // frmOptCpy, modal

// path: a racer file to open, or a path naming no file to create the race there; empty
// with newRace set asks for a new race, empty with newRace 0 asks for a race to open.
// The outcome is RaceOpen and the main window's state.
void OpenRaceFile(const std::string& path, int newRace);

// Reads the race state file of the path (its extension replaced by MSR) into the globals
// it carries. "" when the path is empty, when the file's first line is shorter than four
// characters or ends with "$OPEN$NEW$"; else the path. A file of 5 bytes or less is
// deleted; a missing one is not created.
std::string ReadRaceStateFile(const std::string& path);

// The version text of the league registration file (first entry of its section
// "VERSION"), empty unless RaceLevel is "LGR".
std::string ReadLeagueRegVersion();

// Reads the open race's snow-seed file into SnowSeedPositions and SnowSeedActive.
void ReadSnowSeedFile();

// Every piece of race state of every subsystem back to "no race": race and header
// globals, calculation and draw state, para event, league object, state-file values.
void ResetAllRaceState();

// True when a path's extension is one of the race and report files a race is opened by.
bool IsKnownRaceExtension(const std::string& path);

}  // namespace racefile
