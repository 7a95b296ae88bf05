#pragma once
// Series points of a series race: every racer with a total time gets, as race points, the
// points of the place reached, read line by line ("place,points") from a points table: a
// built-in provincial table (CAPS.SRS, ZAPS.SRS), the World Cup table of the data folder
// (WorlCup.SRS) or a table file the operator chooses. Table names in the data folder
// match in any letter case.
#include <string>
#include <vector>

namespace results {

// The lines of the built-in table of a province (1 AB, 2 BC, 3 MB, 4 NB), "REST" last;
// empty for the other provinces.
std::vector<std::string> BuiltInSeriesTable(int province);

// Gives the points of the table to the racers of the racer file in order of total time
// (ties share the first one's points; each uses up a line; after the last line, or a
// "REST" line, every later finisher gets the last line's points). RptCancel is set and
// nothing given when the operator cancels or no table is available. RecalcNeeded cleared.
void CalcSeriesPoints(const std::string& racerFilePath);

}  // namespace results
