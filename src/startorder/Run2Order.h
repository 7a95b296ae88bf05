#pragma once
// The run-2 start order: by default the racers ranked by run-1 time (equal times the
// higher run-1 start position first) with the best N of each group starting in reverse;
// groups change with the key of the last sort level of the run-1 list (the race's SRT
// file). Races other than FIS races may instead keep or invert the run-1 start order.
// Racers without a run-1 time are left out, kept in the order or appended after it by
// bib, as the order questions decide; a jury cut marks the racers beyond it "DNQ".
// Its questions come before RACESTR2 writes; its choice window frmOptR2Ord is a
// common::ControlDialog like the report option dialogs, registered by
// startorder::InstallStartListDialogs.
#include <array>
#include <string>
#include <vector>

#include "reports/OptionDialogs.h"

namespace startorder {

// The order settings, kept while the program runs.
extern int Run2OrderChoice;          // 0 normal, 1 same as run 1, 2 inverted run 1, -1 cancelled
extern bool Run2AppendNonFinishers;  // zero-time DSQ, DNF, NPS racers printed after the order
extern bool Run2IncludeDns;          // with it, DNS racers too; league / ski cross: kept
extern bool Run2DropNonFinishers;    // choices 1 and 2: zero-time racers out of the order
extern bool Run2JuryCut;             // ask for the number of racers allowed in run 2

// What the last order computation left for the list writer, parallel to
// racefile::SortRecNo (index 1..RacerCount): the key of the last sort level of each
// ordered racer (empty without sort levels) and the jury cut (0: none).
extern std::vector<std::string> Run2GroupKeys;
extern int Run2Cut;

// frmOptR2Ord: the order choice. Opens with option 0 selected.
class Run2OrderDialog : public common::ControlDialog {
 public:
  Run2OrderDialog();

  std::string FormName() const override { return "frmOptR2Ord"; }
  // "optOrder(0)" .. "optOrder(2)" select; "cmdOkay" stores the choice; "cmdCancel" -1.
  void Click(const std::string& control) override;
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  std::string caption;  // text 1581
  std::array<reports::OptionControl, 3> optOrder;
  reports::OptionControl cmdOkay, cmdCancel;

 private:
  bool open_ = true;
};

// The order questions asked before the run-2 list. Races other than FIS races choose the
// order in frmOptR2Ord (FIS: 0); false when it was cancelled (Run2OrderChoice -1).
// Ski cross and league races append and include DNS racers and drop zero-time racers
// for choices 1 and 2, without a question. Otherwise, choices 1 and 2 ask text 2193 (Yes:
// zero-time racers stay at their run-1 start position; No: text 2169, appending them);
// the normal order asks text 2169, then 2192 or, when nothing is appended and the race is
// not recreational, text 4521 for the jury cut. Flags a path does not ask about take
// their start-up values, so the same answers always make the same list.
bool AskRun2OrderQuestions();

// Computes the order and writes it: each ordered racer's run-2 start position (field 7)
// and, beyond a jury cut, the run-2 status "DNQ" (an old "DNQ" cleared first); live racers
// left out of the order lose a run-2 position and "DNQ" they still had. Leaves the order
// in SortRecNo / RacerCount, Run2GroupKeys and Run2Cut, and the racers to append in the
// race's DNF scratch file (made anew). False with RptCancel set when it refused (empty
// racer file: message 3; a racer in the order without a run-1 time: message 16, nothing
// written) or a question was cancelled (nothing written).
bool ComputeRun2Order();

// Start-up values: choice 0, both append flags false, drop true, no cut.
void ResetRun2Order();

}  // namespace startorder
