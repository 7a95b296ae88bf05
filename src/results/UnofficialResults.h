#pragma once
// The unofficial results (report id "RACERUFC(N)", file UFC): by total time, by the better
// run (league and ski cross races), the training times of a speed race ("RACERUFC(T)"),
// and the results of a recreational race (file OFC with the data file SD6). No
// calculation is needed: every racer gets his unofficial total (field 38) first, then the
// racers are listed by the chosen sort keys and time, each run's racers out by status
// after them.
// They write the unofficial total (and a league race's best-of time) into the racer file, rank the
// racers by the chosen sort keys and time, and print through the header block of the official
// results (results/ResultsHeaderBlock); a recreational race's results keep bib order and write OFC
// and SD6. A ski cross race's results are its qualification round: one row per racer (start
// position, bib, time or status key, place in the racer order) goes to the rank store, and the
// racers are then listed by the rank it stored (field 23).
#include <string>

namespace results {

// kind "N" technical, "Y" speed race, "T" training; oneRun: one run (the menu's "Y"), else
// two runs ("N").
// Outcome in RptCancel (clear: the report was written). A ski cross race's run hands its
// rows to the rank store (skicross::StoreSXRanks) and lists the racers by the rank stored.
void RACERUFC(const std::string& kind, bool oneRun);

}  // namespace results
