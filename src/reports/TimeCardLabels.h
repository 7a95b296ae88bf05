#pragma once
// The competitor time-card labels (report file LBL): one label of five lines per racer for
// labels 4 by 1 inches, one to a row (1-up) or two side by side (2-up), with the racer's
// seed points, start position, card, category, birth year, bib, name and club or nation,
// the race's level, date and gender, an event and a location. Rows take six lines; after
// every tenth row the LBL page's top lines start the next label page; a last page that is
// not full ends with a form feed. The command that runs it loads frmPickMany first and
// shows the viewer on RptPath when it returns true.
#include <string>

namespace reports {

// True when the labels were written (picked racers: at least one). A run that ends at a
// question, with no racer picked or on a failed write (reported through the error dialog)
// leaves the race's earlier LBL file as it was. Only the files the run opened are closed;
// the shared sort tables are released.
bool RACERLBL();

}  // namespace reports
