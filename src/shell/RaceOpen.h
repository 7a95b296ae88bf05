#pragma once
// Making one race the open race: a race named on the command line, one the operator picks
// or a new one, created empty or from an old race; racer files of older versions are
// converted after a question; the race's state, jury, snow-seed and league data are read.
// Opening, creating or switching a race runs ResetAllRaceState first (header globals, calculation
// state, para factors, league and ladder objects), so nothing leaks from the previous race. It then
// removes the work copies and writers' temporaries a killed write left beside the race
// (common/FileNumbers), logging each in the debug log. A racer file whose length is not a whole
// number of records is copied whole beside the race ("<race>.RCR.cut", then ".cut2" ..., never over
// an earlier copy) and cut to its whole records before anything else writes it, with a message
// naming the file, its whole records and the bytes over; were the copy to fail, the race is not
// opened. The namespace racefile stayed when this moved up to the shell.
#include <functional>
#include <string>

#include "racefile/RaceDialogs.h"
#include "session/ProgramFacts.h"

namespace racefile {

// path: a racer file to open, or a path naming no file to create the race there; empty
// with newRace set asks for a new race, empty with newRace 0 asks for a race to open.
// The outcome is RaceOpen and the main window's state.
void OpenRaceFile(const std::string& path, int newRace);

// The version text of the league registration file (first entry of its section
// "VERSION"), empty unless RaceLevel is "LGR".
std::string ReadLeagueRegVersion();

// Reads the open race's snow-seed file into SnowSeedPositions and SnowSeedActive.
void ReadSnowSeedFile();

// The race list: every subsystem's race state back to "no race" (each subsystem's
// ResetRaceState, floor by floor). Opening a race and the self-test run it; the hooks the
// upper floors set at start-up, the dialog host and the settings stay.
void ResetAllRaceState();

// True when a path's extension is one of the race and report files a race is opened by.
bool IsKnownRaceExtension(const std::string& path);

}  // namespace racefile
