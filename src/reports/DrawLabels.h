#pragma once
// The large draw-board labels: three racers to a landscape page, each block with the card
// code ("FIS#" in FIS races, else "CARD#"), the nation (FIS) or club, the name in large
// bold type and the seed points of one or two disciplines chosen in frmOptDrw. No report
// file: the run fills the 21 text fields of the label page frmDrawLabels for each page and
// prints it through the label page's printer hooks, which the window layer installs.
// reports::InstallPrintedLists (called by InstallOptionDialogs) points DrawLabelPrinter at the
// never-shown label page frmDrawLabels, which prints through platform::PrintJob::DrawPage (texts
// and rules placed in twips), and ShowPickMany at frmPickMany.
#include <functional>
#include <map>
#include <string>

namespace reports {

// The label page's fields by control name: block k (1..3) has "txtDisc<k>(1)",
// "txtDisc<k>(2)", "lblCard<k>", "txtCard<k>", "txtCountry<k>", "lblName<k>" and
// "txtName<k>". A field not in the map is empty.
using DrawLabelFields = std::map<std::string, std::string>;

struct DrawLabelPrinterHooks {
  // The printer dialog of the label page: false on Cancel or an error.
  std::function<bool()> showDialog;
  // Prints the filled page as one landscape page; a failure throws common::RunError.
  std::function<void(const DrawLabelFields& page)> printPage;
  // Ends the print document; a failure throws common::RunError.
  std::function<void()> endDocument;
};
extern DrawLabelPrinterHooks DrawLabelPrinter;

// The block of the racer in cFLD, for the chosen discipline codes (second may be empty).
void FillDrawLabelBlock(DrawLabelFields& page, int block, const std::string& first,
                        const std::string& second);

// The discipline line: the code, five blanks and the racer's seed points of that
// discipline (fields 27..33); empty for a code without seed points (none chosen).
std::string DrawLabelPointsLine(const std::string& code);

// Runs the labels: the points dialog, all racers (index order) or picked ones (pick-list
// order, racers no longer in the index skipped with message 2), the printer dialog, then
// the pages. True when the last page was printed and the document ended; false when a
// dialog ended the run (the printer dialog's Cancel leaves ErrState at 1).
bool RACERLDW();

// The printer hooks back to none (tests).
void ResetDrawLabels();

}  // namespace reports
