#pragma once
// The race state file (MSR): the few facts of a race that live in no record file but must
// survive the end of the program. Eleven lines: "OP=" and the race path; "7"; "0";
// RecalcNeeded "1"/"0"; VersionText; PointsListUsed; TwoRunSpeedRace "2"/"0";
// RaceTypeCode; para event "1"/"0"; CalcRunsDone; TopSeedCount as a number text.
#include <string>

namespace shell {

extern std::string PointsListUsed;  // number of the points list that seeded the racers
extern std::string RaceTypeCode;    // "1" once the race options were confirmed

// Writes the state file of the race path (its extension replaced by MSR); an empty path
// writes nothing. Any earlier file is replaced.
void WriteRaceStateFile(const std::string& path);

// CalcRunsDone and its line 10: "0", "1", "2" are the counts; any other text reads as
// results::kCalcRunsOtherText and is kept, so that it is written back unchanged.
int CalcRunsFromLine(const std::string& line);
std::string CalcRunsLine(int runs);

// The number text of line 11: a blank (or "-"), the digits and a trailing blank.
std::string TopSeedLine(int topSeedCount);

// PointsListUsed and RaceTypeCode back to "0", the kept CalcRunsDone text emptied.
void ResetRaceStateValues();

}  // namespace shell

namespace racefile {

// Reads the race state file of the path (its extension replaced by MSR) into the globals
// it carries. "" when the path is empty, when the file's first line is shorter than four
// characters or ends with "$OPEN$NEW$"; else the path. A file of 5 bytes or less is
// deleted; a missing one is not created.
std::string ReadRaceStateFile(const std::string& path);

}  // namespace racefile
