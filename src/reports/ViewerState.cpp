/*
 * Defines the one set of viewer hooks the program shares and puts them back to their starting
 * values.
 */
#include "reports/ViewerState.h"

#include "reports/ReportPrinting.h"

namespace reports {

bool ViewerOpen = false;
std::function<void()> ShowReportViewer;
std::function<void()> ShowReportViewerModal;
std::function<void(const std::string&, bool)> ViewerReturnHook;
std::function<void()> ViewerUnloaded;
PrintFileRoutine PrintFile = PrintReportFile;

void ResetViewerState() {
  ViewerOpen = false;
  ShowReportViewer = nullptr;
  ShowReportViewerModal = nullptr;
  ViewerReturnHook = nullptr;
  ViewerUnloaded = nullptr;
  // Goes back to the standard routine, not to empty like the hooks above.
  PrintFile = PrintReportFile;
}

}  // namespace reports
