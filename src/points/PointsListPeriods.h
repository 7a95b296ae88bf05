#pragma once
// The validity period of every points list, read once at start-up from section
// "FIS POINTS LIST" of the program INI file "Trivenko.ini" (beside the program, else in
// the data folder ~/Trivenko/). Each line is key=number,first day,last day with the days as
// MM-DD-YYYY; the list number the operator names is the line's position, from 1.
#include <array>
#include <string>
#include <vector>

namespace shell {

// PointsListPeriods[n][1] first day and [n][2] last day of list n (1..count), as whole
// hours since 1900-01-01; index 0 and column 0 unused. A list whose dates cannot be read
// keeps 0 in both.
extern std::vector<std::array<long, 3>> PointsListPeriods;
extern int PointsListPeriodCount;

// Reads the section; sets IniFilePath and IniSectionLength of the race file store, and
// RptCancel when the section is missing or empty. A date that cannot be read is written to
// the debug log.
void ReadPointsListSection();

// The INI file the periods come from: ProgramFolder + "Trivenko.ini" when it holds data,
// else the data folder's.
std::string PointsListIniPath();

// No periods (tests).
void ResetPointsListPeriods();

}  // namespace shell
