#pragma once
// The league state file: the race's base name with the extension "LGR", 13 text lines
// (the league line, eight team lines, four competition lines), CR LF after each, fields
// separated by "," without quoting. Written by the draw and by every header and racer
// write; read when a league race is opened.
#include "league/League.h"

namespace league {

// Reads the open race's LGR file into CurrentLeague. A missing or unreadable file changes
// nothing and says nothing. A damaged one (not a whole league file) leaves the league
// empty, says so naming the file, and is kept as it is: saves leave it alone until a
// league draw sets the league up again. Opening writes nothing.
void LoadLeagueFile();

// Rewrites the open race's LGR file whole from CurrentLeague (for a race of any level),
// unless the file was found damaged and no draw has set the league up since. A failure
// goes to the error trap, keeps the old file and answers false.
bool SaveLeagueFile();

// The league of the race that is being opened: empty, its bibs to skip cleared; the race
// level typed on a header stays for the run.
void ResetLeagueState();

// Lets picking racers set the league category (the racers subsystem calls it through its
// hook).
void InstallLeagueHooks();

}  // namespace league
