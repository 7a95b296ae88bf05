#pragma once
// The league scoring run: the racers' totals, then every carded racer in order of time
// gets a place in his versus competition, league points and a share of his team's score
// (the rules are members of the league classes, league/League.h). The league team report
// prints what it leaves in the racer file and in CurrentLeague.
// CalcLeagueScores writes only the total, points and place fields of the racer records (as singles
// and text, so nothing else in a record moves).

namespace league {

// Works on the open race's racer file and writes only three fields of each record:
// - the total time (field 10) of every record, deleted ones too: the sum of the two run
//   times, or 999.99 when a run is "DNF", "DSQ" or "DNS"; kept as the record's single,
//   so a total of 1000 s or more survives;
// - the league points (field 11) of every live carded racer, 0 for one who does not score;
// - the league place (field 23) of a racer who scores: "3" in EL and K1, "3M" or "12F" in
//   other categories; blank for a carded racer who does not score.
// Racers are ranked by the better run (field 22) in EL and K1, by the total otherwise.
// A racer scores when his team has a slot left for his gender, his run statuses allow it
// (EL and K1: at least one run without a status; otherwise neither run with one) and he
// has a real time to rank by: a best-of time below 999.99 in EL and K1, both run times in
// other categories. A racer without such a time takes neither a place nor a slot.
// Racers without a card ("0000000") get 0 points and keep their place field.
void CalcLeagueScores();

}  // namespace league
