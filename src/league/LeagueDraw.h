#pragma once
// The league draw: the draw menu's draw command in a league race. It sets the league up
// from the registration file (category, group code, the group's teams, the draw of the
// race day), checks the racers against the teams, asks for the bibs to skip, and gives
// every racer his start position and bib by the league rules (league/League.h).
#include <cstdint>
#include <string>

namespace league {

// 1 when positions and bibs were written, 0 when the draw stopped: a question cancelled,
// a refusal (its message shown) or a failed check. path receives the racer file's path.
//
// Steps, each asked through the dialog layer:
// - with teams and draw both set, "reload them?" ("&Yes" resets them, keeping the group
//   code; any other answer keeps them);
// - the category while the league has none (trimmed, upper case; empty or holding ","
//   asks again);
// - the group code while no group line of it gives the teams (empty asks again);
// - the race date while no schedule line of the group has it: today ("yyyy-mm-dd",
//   platform::Now) first, then a numbered list (a number not on it asks again);
// - the bibs to skip, after ValidateLeagueRace has counted the teams.
// A team list or draw text the league refuses, or a group without race dates, ends the
// draw with a message; the league then keeps its category and group code only.
//
// Every position and bib is worked out before anything is written. A racer without an
// order within his team (the seed points of the race's discipline: blank, no number, or
// not 1 to 999 as a whole number), two racers on one position, or a position or bib
// outside 1 to 999 gives a message naming the racers, and nothing is written. Otherwise
// only the bib (field 5) and the start position (field 6) of live racers change; a
// discipline without a seed field (ski cross) keeps its positions and takes bibs from
// them. Then the files built on the old start order are deleted, the league file is
// saved, the draw is noted in the header's first footer line and "Bib Assignment
// Complete!" is shown.
int16_t DrawLeagueRace(std::string& path);

// The racer field that holds a racer's order within his team in a race of this
// discipline (blanks around it allowed), 0 for a discipline without one.
int LeagueOrderField(const std::string& discipline);

}  // namespace league
