#pragma once
// The ranking of a ski cross qualification or seeding: the unofficial results hand over
// one row per racer; the rank store orders them, lets the operator break ties and order
// several DNF or DNS racers of a seeding, takes the ladder bibs on the ladder bibs form
// and writes each racer's rank (field 23), heat-slot code (24) and ladder bib (42), with
// the ladder code in the race header.
// Nothing is written until the ladder bibs window is saved; then the header's ladder code and every
// racer's rank, heat-slot code and ladder bib are written together, each row's racer found by its
// place in the racer order. The window frmLdrBibs is shown through ShowLadderBibsForm (main.cpp
// installs it) and keeps its rules in skicross/LadderBibsModel.
#include <functional>
#include <string>
#include <vector>

namespace skicross {

// table[row][column], rows 1..n, columns 1..4 (row 0 and column 0 unused):
//   1 run-1 start position (three characters, right-aligned)
//   2 bib (three characters, right-aligned)
//   3 ranking key: the time as "045.23", or "997.00" DNF, "998.00" DSQ, "999.00" DNS
//   4 the racer's position in racefile::SortRecNo, as text
using SXRankTable = std::vector<std::vector<std::string>>;

// Shows the ladder bibs form modally; the windows install it. Without it the form counts
// as cancelled.
extern std::function<void()> ShowLadderBibsForm;

// Ranks rows 1..n of the table in place (a row's number is then the racer's rank) and,
// once the form is saved, writes the header's ladder code and every ranked racer. False
// when the race is not ski cross, its header is empty, n is not above 0, or the operator
// cancels a question or the form: the header and racer files are then as they were. In
// self-test mode the table is ranked and nothing is shown or written.
bool StoreSXRanks(SXRankTable& table, int n);

// Removes the form hook (tests).
void ResetRankStoreState();

}  // namespace skicross
