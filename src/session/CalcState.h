#pragma once
// The calculation state of the open race: whether run times changed since the last
// calculation, for how many runs it was made, and the report run flags. It travels with
// the race through the race state file.
// The run count travels as bool oneRun (the menus' "Y" is true) and CalcRunsDone as an int; the
// texts live only where a file holds them: the race state file's line (racefile/RaceStateFile
// CalcRunsFromLine, CalcRunsLine), SD3's second line (output/ResultDataFiles Sd3RunsLine) and the
// racer sort's time rule.
namespace results {

extern bool RecalcNeeded;  // run times changed since the last calculation
// The runs the last calculation was made for: 0 none, 1 or 2; kCalcRunsOtherText when the
// race state file held some other text, which no check takes for a count.
extern int CalcRunsDone;
inline constexpr int kCalcRunsOtherText = -1;
extern bool UnofficialMode;
// The unofficial or ski cross results go by total time (or run 1 alone) / by the better run.
extern bool UfcTotalReport;
extern bool UfcBestOfReport;
// RptCancel is the first of a pair: set when a report or load run is refused or
// cancelled. RptCancelKeepFiles, the second, is set with it when the official results
// refused the run themselves and the calculation files stay (the results command then
// deletes nothing more).
extern bool RptCancel;
extern bool RptCancelKeepFiles;
// The unofficial results carry "UN-OFFICIAL" in front of their title.
extern bool UfcTitleUnofficial;
// Racers of the special categories were announced as left out of the report (SetRacerTotals).
extern bool RecRacersRemoved;

// Back to a race without calculation; results::ResetState also empties the ranking of the
// last calculation.
void ResetCalcState();

}  // namespace results
