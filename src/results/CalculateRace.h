#pragma once
// The command behind every calculate button: the report columns of the calculation
// report chosen in frmOptRpt, the calculation run, and what the operator sees after it.
// It runs headless: the menus hand it the way back, and a finished report is shown through
// reports::ShowReportViewer. For a ski cross race it runs the ski cross points calculation instead
// (skicross/SkiCrossPoints).
#include <functional>
#include <string>

namespace results {

// oneRun: a one-run race, else two runs. backToMenu returns to the calculation menu (after a
// cancel or refusal, and after the series notice); a finished report is shown in the
// report viewer instead. "OptRpt"/"Options" holds the race's INC letters again at every
// end; RptActive is set only while the command runs.
void CalculateRace(bool oneRun, const std::function<void()>& backToMenu);

}  // namespace results
