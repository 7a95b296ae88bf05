#pragma once
// The header's date-and-location field, "DD-MM-YYYY/ GC - Location": in a league race GC
// is the league's group code.
#include <cstdint>
#include <string>

namespace league {

// 0 accepted, 1 refused (a message was shown); trims text in place. The first ten
// characters must be a date "DD-MM-YYYY" and a "/" must follow. In a league race (the
// header's level "LGR") the piece after the "/" must give a group code, a whole 16-bit
// number before its first "-", which becomes the league's. In any other race the piece
// is a location ("Saint-Hilltop"): a number before a "-" is a group code there, refused
// as given too early until a league header was accepted in this run (the league's
// `TypedRaceLevel`), and kept as the league's after that, so a league race whose level
// is changed keeps its group code.
int16_t CheckGroupCode(std::string& text);

}  // namespace league
