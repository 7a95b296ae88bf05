/*
 * Settles which racers a card or label run prints and in what order, then hands out the ticked
 * ones one by one. ChooseRacerOrder leaves the order in shared racefile state. For a picked run
 * the writer calls NextPickedRacer repeatedly with the same position variable, which walks the
 * lines kept in PickedSelection. Each line is looked up in the racer index, which the name order
 * builds, so that index must be current during the run.
 */
#include "reports/RacerChoice.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace reports {

std::function<PickManySelection()> ShowPickMany;
PickManySelection PickedSelection;

RacerChoice ChooseRacerOrder(int promptNumber, const std::string& racerFilePath) {
  RacerChoice choice;
  const std::string title = common::GetResString(1100);
  const int button =
      common::QueryBox(common::GetResString(promptNumber), title, common::GetResString(2140),
                       common::GetResString(2139), common::GetResString(2138));
  // A fresh RacerChoice is already marked cancelled, so an early return means cancelled; only the
  // end of the function clears the mark.
  if (button < 1 || button > 3) return choice;
  if (button == 1) {
    choice.order = RacerOrder::StartPosition;
    racefile::LoadSortedRacers(racerFilePath, 6, "SORT", "A", {}, -1.0f);
  } else if (button == 2) {
    choice.order = RacerOrder::Points;
    racefile::LoadSortedRacers(racerFilePath, 4, "SORT", racefile::RaceLevel == "SRS" ? "D" : "A",
                               {}, -1.0f);
  } else {
    choice.order = RacerOrder::Name;
    racers::BuildRacerIndex(racerFilePath);
    const int32_t count = racefile::RacerCount;
    // Entry 0 stays unused because record positions count from 1. With 3 racers the table has 14
    // entries: 1 to 3 are filled and 4 to 13 stay 0.
    racefile::SortRecNo.assign(static_cast<size_t>(count) + 11, 0);
    for (int32_t i = 1; i <= count; ++i)
      racefile::SortRecNo[static_cast<size_t>(i)] = racers::RacerRecNos[static_cast<size_t>(i)];
  }
  if (choice.order == RacerOrder::Name) {
    const int all = common::QueryBox(common::GetResString(2133), title, common::GetResString(2143),
                                     common::GetResString(2142));
    // Cancelling at this question leaves SortRecNo already rebuilt in name order.
    if (all != 1 && all != 2) return choice;
    choice.picked = all == 1;
  }
  choice.cancelled = false;
  return choice;
}

bool ChoosePickedRacers() {
  for (;;) {
    PickedSelection = ShowPickMany ? ShowPickMany() : PickManySelection{};
    // One tick per line is guaranteed from here on, as TakePickedRacer indexes both lists with the
    // same position; missing ticks count as not ticked.
    PickedSelection.selected.resize(PickedSelection.lines.size(), false);
    if (PickedCount() > 0 && !racers::PickManyEmpty) return true;
    // "&Yes" leaves; "&No" (the cancel button) shows the list again.
    if (common::QueryBox(common::GetResString(3043), common::GetResString(1100),
                         common::GetResString(2142)) == 1)
      return false;
  }
}

int PickedCount() {
  return static_cast<int>(
      std::count(PickedSelection.selected.begin(), PickedSelection.selected.end(), true));
}

bool TakePickedRacer(int& p, int racerFile) {
  using racefile::cFLD;
  const auto& lines = PickedSelection.lines;
  for (;;) {
    std::string chosen;
    while (chosen.empty() && p < static_cast<int>(lines.size())) {
      if (PickedSelection.selected[static_cast<size_t>(p)]) chosen = lines[static_cast<size_t>(p)];
      ++p;
    }
    if (chosen.empty() || racefile::RacerCount == 0) return false;
    // FindRacerInIndex takes no arguments: name and card go in through cFLD and the result comes
    // back in IndexPos, 0 meaning not found. The card is cut from the right end of the line.
    cFLD[rf::Name][1] = chosen.substr(0, 40);
    cFLD[rf::Card][1] = chosen.size() >= 7 ? chosen.substr(chosen.size() - 7) : chosen;
    racers::FindRacerInIndex();
    if (racers::IndexPos == 0) {
      common::ShowMsgNo(2);
      continue;
    }
    racefile::RacerRec.SetBytes(
        common::GetRecord(racerFile, racers::RacerRecNos[static_cast<size_t>(racers::IndexPos)]));
    racefile::UnpackRacerRecord();
    return true;
  }
}

bool NextPickedRacer(int& p, int racerFile) {
  // Position 0 marks the start of a run. The caller must keep p between calls, since setting it
  // back to 0 shows the list again.
  if (p == 0 && !ChoosePickedRacers()) return false;
  return TakePickedRacer(p, racerFile);
}

void ResetRacerChoice() {
  ShowPickMany = nullptr;
  PickedSelection = PickManySelection{};
}

}  // namespace reports
