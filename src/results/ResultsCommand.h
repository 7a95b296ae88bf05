#pragma once
// The results command between the menu commands and the results reports: the report
// columns, the sort keys and their order asked, the official or unofficial results run,
// the clean-up after a cancelled or refused run, and the viewer. The race's stored sort
// options (SRT file and "SrtByFirst") are the same afterwards on every path.
// It reaches its three option dialogs and the unofficial run through hooks, so it runs headless,
// and takes the way back to the calling menu from the menu command, as the start lists do; it sets
// the race's SRT file aside and writes it back on every path.
#include <functional>
#include <string>

namespace results {

// The three option dialogs, reached through these so the command runs without windows;
// they default to the report engine's frmOptRpt, frmOptSrt and frmSortOrder.
extern std::function<void()> ShowResultsColumnOptions;
extern std::function<void()> ShowResultsSortOptions;
extern std::function<void()> ShowResultsSortOrder;
// The unofficial results run (kind, oneRun), RACERUFC by default; unset it refuses with
// RptCancel.
extern std::function<void(const std::string&, bool)> RunUnofficialResults;

// kind "N", "Y" or "T"; oneRun: one run, else two runs; unofficial picks the unofficial
// run. The calling menu hands the way back to it, taken when the run is cancelled or
// refused. Outcome in RptCancel; RptActive is clear at every end.
void ResultsReport(const std::function<void()>& backToMenu, const std::string& kind, bool oneRun,
                   bool unofficial);

// Back to program start: the default dialogs and the unofficial results run.
void ResetResultsCommand();

}  // namespace results
