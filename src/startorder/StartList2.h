#pragma once
// The run-2 start list (RN2) and its compressed copy (RC2), and the command behind the
// run-2 start-list buttons. The columns come from the race's INC letters as the run-1
// list left them (the column options window is shown only when a column is still free);
// the order (Run2Order.h) is recomputed and written into the racer file at every list.
#include <functional>

namespace startorder {

// Computes and writes the run-2 order, then writes RN2 (page 1 with the jury block, the
// 1ST RUN / 2ND RUN headings and the whole course-setter records) and RC2: the ordered
// racers up to the jury cut, then the appended non-finishers by bib. RptCancel is set
// when nothing was made.
void RACESTR2();

// The command: hideCaller hides the calling menu; backToMenu returns to it when the
// operator cancels or the list is not made (RN2 is then deleted). Otherwise offers the
// compressed list and shows the viewer (reports::ShowReportViewer) on RC2 or RN2.
void StartList2Report(const std::function<void()>& hideCaller,
                      const std::function<void()>& backToMenu);

}  // namespace startorder
