#pragma once
// The unofficial results (report id "RACERUFC(N)", file UFC): by total time, by the better
// run (league and ski cross races), the training times of a speed race ("RACERUFC(T)"),
// and the results of a recreational race (file OFC with the data file SD6). No
// calculation is needed: every racer gets his unofficial total (field 38) first, then the
// racers are listed by the chosen sort keys and time, each run's racers out by status
// after them.
#include <string>

namespace results {

// kind "N" technical, "Y" speed race, "T" training; oneRun: one run (the menu's "Y"), else
// two runs ("N").
// Outcome in RptCancel (clear: the report was written). A ski cross race refuses with a
// message: its ranks cannot be taken yet.
void RACERUFC(const std::string& kind, bool oneRun);

}  // namespace results
