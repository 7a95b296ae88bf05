#pragma once
// The start list of run 1 of a two-run race, of a one-run race and of a training run (RN1)
// with its compressed copy (RC1), and the command behind every menu button that prints
// one. The flags: training ("Y" or "N") and two-run ("Y" the run-1 list of a two-run
// race); the report ids are "RACESTR1(N,Y)", "RACESTR1(N,N)" and "RACESTR1(Y,N)".
#include <functional>
#include <string>

namespace startorder {

// What RACESTR1 made of its run.
enum class StartListOutcome {
  kWritten,      // RN1 and RC1 written
  kCancelled,    // refused or cancelled (RptCancel set); nothing to show
  kCheckFailed,  // the bib and start-position check found problems (RptCancel set); its
                 // report (TMP) is RptPath
};

// Writes RN1 and RC1 for the racers in start order (inverted in a national race when the
// operator asks), or re-sorted by the chosen sort keys: a re-sorted list renumbers the
// listed racers 1..n with the bibs the draw file gives those positions, and the racers the
// sort leaves out follow in drawn order with the bibs of their new positions. Racers with
// a zero card (and of special categories outside recreational races) are left off unless
// option Z is set; the printed start positions close up behind them.
StartListOutcome RACESTR1(const std::string& training, const std::string& twoRun);

// The command: hideCaller hides the calling menu at the start, backToMenu returns to it
// whenever the command ends without showing a report. Asks before deleting later
// reports, writes or restores the draw file, presets and shows the report column options
// and (not in league races) the sort options, runs RACESTR1 and offers the compressed
// list; the report viewer (reports::ShowReportViewer) is shown on the chosen file, or on
// the check's report when the check found problems.
void StartList1Report(const std::function<void()>& hideCaller,
                      const std::function<void()>& backToMenu, const std::string& training,
                      const std::string& twoRun);

}  // namespace startorder
