#pragma once
// The order and choice of racers shared by the entry cards and the time-card labels: the
// operator picks start-position, points or name order; with the name order all racers or
// only those ticked in the multi-select pick list (frmPickMany), which then print in the
// list's order (the racer index), whatever order they were ticked in.
#include <functional>
#include <string>
#include <vector>

namespace reports {

enum class RacerOrder { StartPosition, Points, Name };

struct RacerChoice {
  bool cancelled = true;
  RacerOrder order = RacerOrder::Name;
  bool picked = false;  // only the racers ticked in the pick list
};

// Asks the order (prompt text number: 2147 cards, 2137 labels) and, for the name order,
// all racers or picked ones. Leaves racefile::RacerCount and SortRecNo(1 .. RacerCount) in
// print order: points ascending (descending in a series race), start position ascending,
// a blank value counting as 0 and equal values in file order; or the racer index.
RacerChoice ChooseRacerOrder(int promptNumber, const std::string& racerFilePath);

// The pick list as the writers see it: its lines (name in 40 characters, card in 7) in
// index order and which of them are ticked.
struct PickManySelection {
  std::vector<std::string> lines;
  std::vector<bool> selected;
};
// Shows frmPickMany modally and hands back its lines and ticks (sets racers::PickManyEmpty
// when left with nothing ticked). The window layer installs it (InstallPickManyList);
// unset, nothing is ticked.
extern std::function<PickManySelection()> ShowPickMany;

// The next ticked racer from pick-list position p on (p starts at 0 for a run: the list is
// shown then, and again while the operator declines to leave with nothing ticked). Reads
// the racer's record from the racer file open under racerFile into cFLD; a ticked racer no
// longer in the racer index gives message 2 and is skipped. False at the end.
bool NextPickedRacer(int& p, int racerFile);

// The pick list shown until something is ticked or the operator leaves with nothing
// (text 3043, "&Yes"); false when left. The selection stays in PickedSelection.
bool ChoosePickedRacers();
// Ticked lines of PickedSelection.
int PickedCount();
// The next ticked racer of PickedSelection from line p on, without showing the list.
bool TakePickedRacer(int& p, int racerFile);

// The selection of the run in progress (the list shown at p = 0), kept for the next call.
extern PickManySelection PickedSelection;

// The hook and the selection back to their start (tests).
void ResetRacerChoice();

}  // namespace reports
