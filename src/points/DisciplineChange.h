#pragma once
// A racer's seed points of the race discipline (field 4, with its discipline in field 36)
// kept in step with the per-discipline seed points (fields 27 to 33, -1 for none), and the
// small checks of the racer entry form that live beside them: storing typed seed points,
// the best-of time and the run-1 start position.
#include <string>

namespace points {

// The discipline of the race header changes from oldCode to newCode (codes as the header or
// the weather record give them, " D" or "D" or "DH" alike). Every live racer's field 4 is
// rewritten from its points for the new discipline. True when the change is refused:
// - a para event and a discipline without factors (text 1447 for KK and SX, 1448 when the
//   factor table has no column for it); no file is touched;
// - some live racer has no points for the new discipline (texts 2041 and 2042, and an
//   information report of those racers); field 4 stays, and each live racer's field 4 is
//   kept as its points of the old discipline (a blank one as no points).
// False when it was done or there was nothing to do. entryRun is what the entry form was
// last prepared for (0 bibs and start positions, 1 run-1 times, 2 run-2 times): below 2 a
// combined race's field 31 takes the points it was seeded from.
bool ChangeRaceDiscipline(const std::string& newCode, const std::string& oldCode, int entryRun = 0);

// The seed-points field of a trimmed race code ("D" 27, "S" 28, "G" 29, "SG" 30, "SC" and
// "AC" 31, "SX" 32, "KK" 33), 0 for any other code.
int DisciplinePointsField(const std::string& raceCode);

// The typed points become "####.##" (blank gives "0000.00") and go into the current racer's
// field of the trimmed race code in racefile::cFLD; for "SX" field 34 takes the seed rank
// (racers::SxSeedRank). Any other code stores nothing.
void StoreDisciplinePoints(const std::string& raceCode, std::string& points);

// Sets the current racer's best-of time (field 22 in racefile::cFLD) after a run-time field
// (15 to 18) changed. For 17 and 18 (times as entered, already stored) the time used is that
// field factored for a para event (ParaFactorText, which also sets field 37); for 15 and 16
// it is newTime. A zero time counts as 999.99; a blank partner run leaves the new time. Any
// other field number blanks the best-of time.
void UpdateBestRunTime(const std::string& newTime, int field);

// Checks a run-1 start position typed for the racer on the entry form (name and card as the
// form holds them). True when refused after numbered message 111 (held by another racer)
// or, in late-entry mode, 112 (beyond the highest position plus one).
bool CheckStartPosition(const std::string& position, const std::string& racerName,
                        const std::string& racerCard);

}  // namespace points
