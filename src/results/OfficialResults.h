#pragma once
// The official results (report id "RACERSLT(N)", file OFC) with the result data file
// SD6, and the training times ("RACERSLT(T)", file TRN): the header block, the classified
// racers in results order with rank, times and points, then each run's not-classified
// racers by status.
// SD6 is written in the loop that prints each classified racer. The classified racers come in
// results order from results/ClassifiedRacers, whose result data step leaves SD3 and SD7 beside SD6
// on every official run.
#include <string>

namespace results {

// kind "Y" speed race, "N" any other, "T" training; oneRun: one run (the menu's "Y"), else
// two runs ("N").
// Outcome in RptCancel (clear: the report was written) and RptCancelKeepFiles (set with
// it when the run refused by itself and the calculation files stay as they are).
void RACERSLT(const std::string& kind, bool oneRun);

}  // namespace results
