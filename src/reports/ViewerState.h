#pragma once
// What the report viewers (frmViewer, frmViewPrint) share with the logic: whether the
// viewer is open, and the hooks through which logic shows a viewer, the viewers print and
// the viewer hands the operator back to the menu the report came from.
// reports::InstallReportViewers (main.cpp) points the hooks at the windows once the main window
// exists; the menus set ViewerReturnHook. Both windows build, load and print through one
// reports::ViewerPane (reports/QtViewerPane).
#include <functional>
#include <string>

#include "platform/Printer.h"

namespace reports {

extern bool ViewerOpen;  // frmViewer is loaded

// Shows frmViewer on RptPath (a child of the main window), and frmViewPrint modally;
// the window layer installs them (InstallReportViewers). Empty: nothing is shown.
extern std::function<void()> ShowReportViewer;
extern std::function<void()> ShowReportViewerModal;

// Called when frmViewer unloads, with the report code of the file it showed and whether
// Exit closed it: the menus return the operator to the menu the report came from (both
// menu looks). Empty: the viewer just closes.
extern std::function<void(const std::string& reportCode, bool byExit)> ViewerReturnHook;

// Called by frmViewPrint and frmViewer when they unload (clears the para-factor report's
// pending mark); empty: nothing.
extern std::function<void()> ViewerUnloaded;

// The printing routine the viewers call: PrintReportFile unless replaced (tests).
using PrintFileRoutine = std::function<bool(
    const std::string& path, const platform::PrinterDialog& dialog, float fontSize,
    float leftMargin, int topLines, int orientation, int bold, bool underline)>;
extern PrintFileRoutine PrintFile;

// Everything above back to its default.
void ResetViewerState();

}  // namespace reports
