#pragma once
// The result data step of every official results run: one pass over the racer file that
// writes SD7 (one line per racer not classified because of a run status), SD3 (event
// kind, run count and one line of counts per run) and leaves the classified racers in
// results order for the report that follows.
#include <array>
#include <string>
#include <vector>

namespace output {

// racerPath the race's RCR file; kind "N" technical, "Y" speed, "T" training times; oneRun
// one run, else two runs. False exactly when results::RptCancel is set on return.
// Leaves racefile::RacerRecordCount, RacerCount, SortRecNo and SortValue (total time; the
// ski cross rank in a ski cross race) and results::SortValue2 (run-1 start position) for
// entries 1..RacerCount. In UnofficialMode nothing is done; kind "T" only orders the
// racers by run-1 start position and writes no file. More than three classified racers
// with 0 race points (not in series or recreational races) refuse the run with message
// 17 and RecalcNeeded set; in a speed race the training question comes first.
bool WriteResultDataFiles(const std::string& racerPath, const std::string& kind, bool oneRun);

// SD3's second line: "Y" for one run, "N" for two.
std::string Sd3RunsLine(bool oneRun);

// The SD7 line of the racer in cFLD (fields numbered from 1 when split at ";"), and the
// run (1 or 2) his status was taken from.
std::string NotClassifiedLine(int& statusRun);

// Points the results runs at this step (they order the classified racers through it).
void InstallResultDataStep();

}  // namespace output
