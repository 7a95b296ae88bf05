#pragma once
// The check of start positions and bibs before start lists, run-time entry and the end of
// manual bib or start-position entry: start positions must run from 1 to the number of
// listed racers without gaps or doubles, and no bib may stand at two start positions.
namespace startorder {

// Counts start positions and bibs over the listed racers of the racer file open under
// racefile::RacerFileNo: the list is racefile::SortRecNo when entry::RunTimeMode is set
// or the caller's report id begins with "RACESTR1", else the racer index
// (racers::RacerRecNos); RacerCount racers in either. Fills DrawBibs. Each problem gets
// one line of an information report ("MISSING OR DUPLICATE START POSITIONS AND/OR BIB
// NUMBERS") in the TMP report file, whatever report id the caller left (it is restored
// afterwards): a start position no racer holds, a bib held at two start positions, a
// start position two racers hold, and a racer whose start position lies below 0 or above
// RacerCount + 10 or whose bib is not 0..999 (counted nowhere). 1 when anything was
// reported (the report closed, ready for the viewer), 0 otherwise (no file touched).
// Nothing is written to the racer file.
int CheckBibsAndStartPositions();

}  // namespace startorder
