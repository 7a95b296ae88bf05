#pragma once
// The race file store's state in two levels: the open race's (opening a race clears it) and
// the program's (the race opened last, the options and the hooks the windows set).

namespace racefile {

// Race and header globals, weather, jury and forerunner records, field tables, racer
// state, the race state file's values, the group width.
void ResetRaceState();

// The race opened last, the jury state, the copy options, the start elevations
// and every dialog hook and chooser handler, as at start-up.
void ResetProgramState();

}  // namespace racefile
