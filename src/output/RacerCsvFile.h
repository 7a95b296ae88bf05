#pragma once
// The comma-separated racer file for the timing program: RaceName.CSV in the chosen
// folder, Windows-1252, CR LF, the heading (text 4500) and 14 fields a live racer.
// OutputCsvFile runs as its set-up, the scan (LearnField, StoreWorkingTotals) and the writing
// (WritingOrder, RunColumnsOf, WriteCsv).
#include <string>

namespace output {

// heading: write the heading line. A first pass over the live racers settles whether
// times exist and whether the race runs in one or two runs; the scan then stores each
// racer's working total in racer field 38 (those four bytes alone change in the racer
// file: 599.99 with a status, the two-run sum or the run-1 time, 0 without time). Lines
// follow the run-1 start positions before any time exists, else the working total
// ascending with the racers without time last. A field holding a comma or a double
// quote is quoted, its quotes doubled.
void OutputCsvFile(bool heading);

// One field as the file holds it (quoted when it holds a comma or a double quote).
std::string CsvField(const std::string& value);

}  // namespace output
