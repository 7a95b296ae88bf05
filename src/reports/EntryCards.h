#pragma once
// The competitor race entry cards (report file CRD): one card of 21 lines of 39
// characters per racer, for tractor-feed cards 3.5 by 5 inches, with the racer's name,
// start position, bib, club or nation, category, card code and seed points, the race's
// level, gender and date, an event and a location line, and the run-1, run-2 and total
// fields with the time or status known, else underscores to write on. The operator
// confirms the card size, answers date, event and location (offered from the header) and
// chooses the order and the racers (ChooseRacerOrder). The command that runs it loads
// frmPickMany first and shows the viewer on RptPath when it returns true.
#include <string>
#include <vector>

namespace reports {

// True when cards were written. A run that ends at a question, at an empty racer file or
// with no racer picked leaves the race's earlier CRD file as it was. Only the files the
// run opened are closed; the shared sort tables are released.
bool RACERCRD();

// The 21 lines of 39 characters of the card of the racer in cFLD, with the run's date, event and
// location. A line whose captions (in the session's language) run longer than their widths
// takes the blanks between its pieces, the rightmost first, so no value is cut.
std::vector<std::string> EntryCardLines(const std::string& date, const std::string& event,
                                        const std::string& location);

// Run time or status of the racer in cFLD, `width` characters: underscores when the field
// is blank; else the time as m:ss.dd, or the run's status (field 15: run 1, 16: run 2, 10:
// total, where a "D" status of run 2 wins over one of run 1 and NPS never shows), then a
// blank and underscores, cut to the width.
std::string CardTimeField(int field, int width);

}  // namespace reports
