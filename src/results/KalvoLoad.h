#pragma once
// Loading one run's times and statuses from the timing program's result file: one racer
// line per bib, the first line's gender, discipline and run checked against the race.
namespace results {

// Asks for the file and the run, checks the file against the race and loads it through the
// common steps (RunTimeLoad). RptCancel is set afterwards exactly when the missing-times
// report was written.
void LoadKalvoRunTimes();

}  // namespace results
