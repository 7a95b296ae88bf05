#pragma once
// Takes the timing program's ladder result file (SX1-M16.MdL) into the race: the file is
// checked whole, copied beside the race (SX1-M16.MRC, or LRC for a race that is not a
// men's race), ranked round by round, and every live racer gets his ladder status, final
// ladder rank and ladder codes (racer fields 43, 44, 24, 25, 26).
// The file is picked through the plain open dialog shell::ShowFileDialog (nothing saved) and
// checked whole first (its name is the race name, "-" and the ladder code; every place the ranking
// reads is a number; some slot holds a racer), so a refusal stores nothing; only then the old copy
// is replaced, ranked and the racers written. A load that changes racers deletes CLC, OFC and the
// SD files.
#include <cstdint>
#include <string>
#include <vector>

namespace skicross {

// The ranking table, column first: columns 0..9 (fields 1..9 of a heat-slot record, NULs
// removed), rows 0..32; column 0 and row 0 stay empty.
using LadderRanking = std::vector<std::vector<std::string>>;

// Asks for the result file (an open dialog starting in "Exchange Paths") and loads it.
// True after the success message; false after Cancel, a refusal (a message names it;
// nothing is stored then) or an empty racer file. Racers that change lose the
// calculation and results files built on the old ranks.
bool LoadLadderResults();

// Ranks the ladder file at path into table and writes each ranked racer's ladder rank
// and place (5..8 of the small final as 1..4) into his latest heat-slot record. Errors pass
// to the caller (a place that is not a number, more rows than the table holds).
void ReadLadderRanking(const std::string& path, LadderRanking& table);

// The latest heat-slot record (heat 16 down to 1, slot 4 down to 1) holding the seed number
// and bib, trimmed of blanks; heat and slot are set only when one is found.
bool FindRacerInLadder(const std::string& path, const std::string& seedNumber,
                       const std::string& bib, int16_t& heat, int16_t& slot);

}  // namespace skicross
