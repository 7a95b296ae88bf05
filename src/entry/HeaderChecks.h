#pragma once
// The checks behind the header, jury and weather screens: the date test of the race date,
// the discipline (and its change once run times exist), the race gender and level, the
// event level of the weather screen with its default penalties, the required factors, and
// the vertical drops computed from the jury screen's elevations. Each check shows its own
// message and returns true when it refuses the text, which it may rewrite.
#include <string>

namespace entry {

// "S", "G", "D", "SG", "SC", "AC", "SX", "KK" as typed; "SL", "GS", "DH" become "S", "G",
// "D". Once racers have run-1 times only a combined change (SC<->AC, or SG/D to SC/AC after
// the operator's yes) is accepted; a refused change puts the stored discipline back into
// code and into the box.
bool CheckDisciplineCode(std::string& code, int box);

// "M", "F", or "B" outside FIS races.
bool CheckRaceGender(const std::string& gender);

// "FIS", "NAT", "SRS" or "LGR" (exact); sets SeriesType and SkipSeriesOptions, and the
// league's temporary category for "LGR".
bool CheckRaceLevel(const std::string& level);

// The weather screen's event level: sets the race class code (racefile::RaceClassLevel)
// and the default minimum and maximum penalties.
bool CheckRaceClass(const std::string& code);

// Refuses a text that is blank.
bool CheckRequiredText(const std::string& text);

// Start elevation minus finish elevation of course 1 (course 2) as a whole number without
// leading zeros in width characters, or "" when the drop is not above 0. field is the
// vertical-drop field (14 or 15).
std::string CalcVerticalDrop1(int field, int width);
std::string CalcVerticalDrop2(int field, int width);

}  // namespace entry
