#pragma once
// The race's draw file DRW: one line per live racer in racer-index order, "name,card,
// start,bib" with the start position and bib as the racer file stores them (three
// characters, right-aligned). The first start list after a draw writes it; after a list
// printed in another order the next start-list command puts the drawn start positions and
// bibs back from it.
namespace startorder {

// Writes DRW from the racer file (replacing an old one). An empty racer file: message 3
// and RptCancel set, no file written. RptCancel is cleared otherwise.
void WriteDrawFile();

// Puts the drawn order back: the bib and start-position check runs first over the racer
// index (report id "RACERBIB"); when it reports problems nothing is changed and 1 is
// returned (its report, in the TMP file, is RptPath). Otherwise every DRW line, to the end
// of the file, gives the racer of its name and card back its start position and bib
// (written as RightAlignInt of whole numbers 0..999); a line that does not parse or
// whose racer is not found is passed over. The SRT file is deleted; 0 is returned.
int RestoreDrawnOrder();

}  // namespace startorder
