#pragma once
// Loading one run's times and statuses from a comma-separated file whose columns of bib,
// run time and run status the operator names in frmCSVDesc. The file's gender, discipline,
// run and date go untested (the window warns of it).
#include <functional>
#include <string>

namespace results {

// What frmCSVDesc leaves for the loader: the trimmed texts of its three column boxes, and
// whether it was cancelled.
extern std::string FieldBib, FieldTime, FieldStat;
extern bool DialogCancelled;

// Shows frmCSVDesc modally (the program installs it); unset, the description is cancelled.
extern std::function<void()> ShowCsvDescription;

// The window's Okay: the three texts taken trimmed; any of them empty or below 1 shows text
// 1413 and gives false (the window stays open); true closes it.
bool ConfirmCsvDescription(const std::string& bib, const std::string& time,
                           const std::string& status);

// Asks for the columns, the file and the run and loads it through the common steps
// (RunTimeLoad). RptCancel is set afterwards exactly when the missing-times report was
// written.
void LoadCsvRunTimes();

// The window's answers and hook back to their start (tests).
void ResetCsvLoadState();

}  // namespace results
