#pragma once
// The commands of the labels and boards menu (frmMenuSpc) as both looks call them: time-card
// labels, large and small draw-board labels, entry cards, the results-board competitor listing
// and the start-minus-finish ranking. The printers belong to the reports; the listing is
// written here.
#include "shell/MenuState.h"

namespace menus {

void MenuPrintTimeCardLabels(shell::MenuForm form);
void MenuPrintLargeDrawBoardLabels(shell::MenuForm form);
void MenuPrintSmallDrawBoardLabels(shell::MenuForm form);
void MenuPrintEntryCards(shell::MenuForm form);
void MenuStartMinusFinishRanking(shell::MenuForm form);

// The results-board listing (BRD): for each live racer in start-position order a line of
// ten blanks and the line of bib, the name's first 21 characters and the club (the
// nation in FIS races) right-aligned in 5. An empty racer file, or one of deleted racers
// only, gives "File Empty ! - Try Again"; a live racer without bib message 39, and an
// older listing stays.
void MenuPrintResultsBoardListing(shell::MenuForm form);

}  // namespace menus
