/*
 * Runs the toolbar's buttons as chains of small guarded steps. ToolbarButtonClick picks the chain
 * by key; the menu chains close the report viewer, unload or close the open menu forms in a fixed
 * order, then run a command or show a form. MenuOpenFlags is read again for each form, so the
 * chains adapt to what earlier steps already closed.
 */
#include "shell/ToolbarCommands.h"

#include <functional>
#include <initializer_list>

#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuNavigation.h"

namespace shell {

namespace {

using F = MenuForm;

// An exception ends only the rest of its own step, so work that must happen regardless belongs in
// a separate Step.
void Step(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    // The toolbar goes on with its next step whatever failed.
  }
}

void CloseViewer() {
  Step([] {
    if (reports::ViewerOpen && Windows.closeReportViewer) Windows.closeReportViewer();
  });
}

bool IsOpen(F form) { return MenuOpenFlags[form]; }

void UnloadOpen(std::initializer_list<F> forms) {
  // The open flag is tested inside the step, at the moment the form's turn comes, because
  // unloading one form may have closed another.
  for (F form : forms)
    Step([form] {
      if (IsOpen(form)) UnloadForm(form);
    });
}

// Unlike UnloadOpen, this closes by way of CloseSubMenu, which is told the parent menu.
void CloseInto(std::initializer_list<F> forms, F parent) {
  for (F form : forms)
    Step([form, parent] {
      if (IsOpen(form)) CloseSubMenu(form, parent);
    });
}

void OpenRace() {
  CloseViewer();
  for (F form :
       {F::frmMenuMain, F::frmMenuHdr, F::frmMenuEnt, F::frmMenuDrw, F::frmMenuTms, F::frmMenuLstd,
        F::frmMenuLsts, F::frmMenuClc, F::frmMenuRePrt, F::frmMenuRpt, F::frmMenuOut, F::frmMenuOfc,
        F::frmMenuRunD, F::frmMenuRuns, F::frmMenuSpc, F::frmMenuUfc})
    Step([form] {
      // The return to the main window follows each form that was really unloaded; it is skipped
      // when the unloading throws.
      if (!IsOpen(form)) return;
      UnloadForm(form);
      racefile::ReturnToMainWindow();
    });
  Step([] { OpenRaceCommand(); });
}

void MainMenu() {
  CloseViewer();
  UnloadOpen({F::frmMenuHdr, F::frmMenuEnt, F::frmMenuDrw, F::frmMenuTms, F::frmMenuClc,
              F::frmMenuLstd, F::frmMenuLsts, F::frmMenuRePrt, F::frmMenuRpt, F::frmMenuOfc,
              F::frmMenuOut, F::frmMenuRunD, F::frmMenuRuns, F::frmMenuSpc, F::frmMenuUfc});
  Step([] { MainMenuCommand(); });
}

// The forms are handled in the listed order, with frmMenuRpt named as parent before it is shown.
// The last loop runs after showing it and closes the main menu only if the "H" record check
// passes.
void ReportMenu() {
  CloseViewer();
  UnloadOpen({F::frmMenuHdr, F::frmMenuEnt, F::frmMenuDrw, F::frmMenuTms, F::frmMenuClc});
  CloseInto({F::frmMenuLstd, F::frmMenuLsts, F::frmMenuOfc}, F::frmMenuRpt);
  UnloadOpen({F::frmMenuOut});
  CloseInto({F::frmMenuRePrt}, F::frmMenuRpt);
  UnloadOpen({F::frmMenuRunD, F::frmMenuRuns});
  CloseInto({F::frmMenuSpc, F::frmMenuUfc}, F::frmMenuRpt);
  Step([] { ShowForm(F::frmMenuRpt); });
  for (F form : {F::frmMenuMain, F::frmMenuRunD, F::frmMenuRuns})
    Step([form] {
      if (IsOpen(form) && racefile::CheckRecordFiles("H")) CloseSubMenu(form, F::frmMenuRpt);
    });
}

void RunTimesMenu() {
  CloseViewer();
  UnloadOpen({F::frmMenuRpt, F::frmMenuHdr, F::frmMenuEnt, F::frmMenuDrw, F::frmMenuClc,
              F::frmMenuLstd, F::frmMenuLsts, F::frmMenuOut, F::frmMenuOfc, F::frmMenuRePrt,
              F::frmMenuRunD, F::frmMenuRuns, F::frmMenuSpc, F::frmMenuUfc});
  // Set only after ShowForm returns, so a failed check or an exception both leave it false and the
  // last loop is not reached.
  bool shown = false;
  Step([&shown] {
    if (!racefile::RaceOpen || !racefile::CheckRecordFiles("HR")) return;
    if (MainWindowActive) {
      // The flag is cleared before ShowSplash, because that call notifies the window, which then
      // already finds the splash unwanted.
      SplashWanted = false;
      ShowSplash(0);
    }
    ShowForm(F::frmMenuTms);
    shown = true;
  });
  // Only a run-times menu that opened takes the place of the menus still open: a race
  // without racers keeps its main menu.
  if (!shown) return;
  for (F form : {F::frmMenuMain, F::frmMenuRunD, F::frmMenuRuns})
    Step([form] {
      if (IsOpen(form) && racefile::CheckRecordFiles("H")) CloseSubMenu(form, F::frmMenuTms);
    });
}

void PrintReport() {
  Step([] {
    if (!reports::ViewerOpen || !Windows.printReportViewer) return;
    // The viewer closes only when printing reports true; otherwise it stays open with the report.
    if (Windows.printReportViewer()) CloseViewer();
  });
}

}  // namespace

void ToolbarButtonClick(const std::string& key) {
  if (key == "Open") {
    OpenRace();
  } else if (key == "Main Menu") {
    MainMenu();
  } else if (key == "Sub Menu") {
    ReportMenu();
  } else if (key == "Run Times Menu") {
    RunTimesMenu();
  } else if (key == "Print") {
    PrintReport();
  } else if (key == "ExitTriv") {
    // Question and exit share one step, so an exception while asking means the program does not
    // exit.
    Step([] {
      if (ConfirmExit()) ExitCommand();
    });
  }
}

}  // namespace shell
