/*
 * Applies the main window's load, activation, exit and File menu commands to shared shell state
 * such as MainWindow, TabLook, CurrentTab and the splash flags, and reaches other windows through
 * the hooks in Windows, testing each hook before calling it. SplashVisible tells whether the
 * splash is up now, SplashWanted whether it should stand there, and commands that take it down
 * consult one or the other before restoring it. Tab-look menu choices enter through
 * TabFileMenuCommand, which runs one command and may then bring the splash back.
 */
#include "shell/MainWindowCommands.h"

#include <algorithm>
#include <cmath>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"
#include "shell/StatusCommands.h"
#include "shell/TabMenuState.h"

namespace shell {

namespace {
constexpr double kDesignWidth = 12000;
constexpr int kBevelInset = 1;
constexpr int kBevelRaised = 2;

// Tests only that the RCR file exists, not what it holds; a result other than 1 counts as no
// racers. ErrState is cleared afterwards, so nothing the test left there reaches later code, but
// an earlier error value is lost too.
bool RacerFileHasData() {
  if (!racefile::RaceOpen || racefile::RaceName.empty()) return false;
  const bool data = common::FileExists(racefile::RaceFilePath("RCR")) == 1;
  common::ErrState = 0;
  return data;
}

void Notify() {
  if (MainWindowChanged) MainWindowChanged();
}
}  // namespace

// The width is rounded before the test, so 12199.6 becomes 12200, falls outside the band and gives
// about 1.017, while 12199.4 gives exactly 1. A width of 15000 gives 1.25.
double ComputeScaleRatio(double widthTwips) {
  const double w = std::nearbyint(widthTwips);
  if (w > 11800 && w < 12200) return 1.0;
  return w / kDesignWidth;
}

// Four panels on 8000 twips: the share is 2000, three panels get 1950 and the last 1950 + 150 =
// 2100, together 7950. A count of zero or less returns early, which keeps the division and back()
// valid.
std::vector<double> StatusPanelWidths(int count, double widthTwips) {
  std::vector<double> widths;
  if (count <= 0) return widths;
  const double share = widthTwips / count;
  for (int i = 0; i < count; ++i) widths.push_back(share - share * 0.025);
  widths.back() += share * 0.025 * (count - 1);
  return widths;
}

void SetStatusBarPanels(int count) {
  StatusPanelCount = count;
  MainWindow.panelCount = count;
  SetStatusPanel(0, "", kBevelInset);
}

// Only the window's own left is clamped, not the result. A window at left -60, top 0, 12000 wide
// and 9000 high gives left 0 + 6000 - 3698 = 2302 and top 4500 - 2140 = 2360.
TwipsBox SplashPlacement(const TwipsBox& main) {
  TwipsBox box;
  box.left = std::max(0.0, main.left) + std::floor(main.width / 2 - 3698);
  box.top = main.top + std::floor(main.height / 2) - 2140;
  box.width = kSplashWidth;
  box.height = kSplashHeight;
  return box;
}

void MainWindowLoad() {
  MainWindow.loaded = true;
  MainWindow.menuEnabled = false;
  // All four buttons go off first, so 3 and 4 come back only when the racer test passes.
  for (int b = 2; b <= 5; ++b) SetToolButton(b, false);
  if (RacerFileHasData()) {
    SetToolButton(3, true);
    SetToolButton(4, true);
  }
  SetStatusBarPanels(kStatusPanelCount);
  ShowSplash(0);
  if (!FirstStartAsked) {
    ShowMainWindow();
    ShowSplash(1);
  }
  Notify();
}

void MainWindowActivate() {
  // Leaves before any state changes, so MainWindowActive keeps its value and no notification goes
  // out.
  if (RacerViewerOpen) return;
  if (TabLook) MainWindow.toolbarVisible = false;
  MainWindow.fileMenuEnabled = true;
  MainWindowActive = true;
  Notify();
}

bool ConfirmExit() {
  // A racer half typed is saved or dropped as the operator says; that answer is the exit's.
  if (Entry.saveBeforeLeaving) {
    const int unsaved = Entry.saveBeforeLeaving();
    // 2 keeps the program open and 1 ends it without a second question; other answers go on to the
    // Yes/No box.
    if (unsaved == 2) return false;
    if (unsaved == 1) return true;
  }
  // Remembered before the splash is taken down, because it decides whether a No puts it back.
  // After a Yes it stays down.
  const bool splashWasVisible = SplashVisible;
  if (splashWasVisible) ShowSplash(0);
  const int answer = common::QueryBox(common::GetResString(2010), common::GetResString(1100),
                                      common::GetResString(2142));
  if (answer == 1) return true;
  if (splashWasVisible) ShowSplash(1);
  return false;
}

void ExitCommand() {
  // Only typing not yet saved is asked about: saved or dropped as the operator says.
  if (Entry.saveBeforeLeaving && Entry.saveBeforeLeaving() == 2) return;
  // The state file is written while the race's folder and name are still set, and before
  // CloseAllFiles runs.
  if (racefile::RaceOpen && !racefile::RaceName.empty())
    common::TrapErrors("ExitCommand", [] {
      WriteRaceStateFile(racefile::RaceFolder + racefile::RaceName + ".RCR");
    });
  common::CloseAllFiles();
  // An installed hook takes the place of EndProgram; the return keeps both from running.
  if (Windows.quitProgram) {
    Windows.quitProgram();
    return;
  }
  common::EndProgram(0);
}

void OpenRaceCommand() {
  racefile::OpenRaceFile("", 0);
  // The classic look goes on to the main menu only with a race open; otherwise the window stays as
  // it was.
  if (!TabLook) {
    if (racefile::RaceOpen) MainMenuCommand();
    return;
  }
  if (racefile::RaceOpen) {
    if (SplashWanted) {
      SplashWanted = false;
      ShowSplash(0);
    }
    if (Windows.selectTab) Windows.selectTab(1);
    SetIniVersion(racefile::IniVersionCaption(132));
  }
  // Reached in the tab look even when no race was opened, so the page map and report buttons are
  // set up again either way.
  InitTabPageMap();
  SetTabReportButtons();
}

void CreateRaceCommand() {
  racefile::OpenRaceFile("", -1);
  InitTabPageMap();
  SetTabReportButtons();
}

void RaceOptionsCommand() {
  const bool splashWasVisible = SplashVisible;
  if (splashWasVisible) ShowSplash(0);
  if (racefile::RaceOpen) {
    // The window hook has precedence and the racefile dialog is the fallback; with neither
    // installed nothing opens.
    if (Windows.raceOptionsCommand) {
      Windows.raceOptionsCommand();
    } else if (racefile::ShowRaceOptionsDialog) {
      racefile::ShowRaceOptionsDialog();
    }
  } else {
    common::QueryBox(common::GetResString(1108), common::GetResString(1100), "",
                     common::GetResString(1082));
  }
  if (splashWasVisible) ShowSplash(1);
}

void MainMenuCommand() {
  // Until the main menu window exists nothing would cover the bare window: the splash stays.
  if (Windows.showMainMenu) {
    SplashWanted = false;
    ShowSplash(0);
  }
  MainWindowActive = false;
  SetStatusPanel(4, common::GetResString(1127), kBevelRaised);
  SetToolButton(2, false);
  racefile::TdCandidateLine = false;
  // The header is read again before the menu is shown, so the menu opens on the values in the
  // file.
  if (racefile::RaceOpen)
    common::TrapErrors("MainMenuCommand", [] {
      racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
    });
  if (Windows.showMainMenu) Windows.showMainMenu();
}

void ChangeLookCommand() {
  if (Windows.changeLook) Windows.changeLook();
}

void PreferencesCommand() {
  // SplashWanted is left alone here, so the last line can still tell whether the splash belongs
  // back.
  ShowSplash(0);
  if (Windows.showPreferences) Windows.showPreferences();
  RecaptionMainWindow();
  if (!TabLook) {
    SetMainLook(false);
    ShowMainWindow();
  }
  if (racefile::RaceOpen) SetStatusPanel(4, common::GetResString(1127), kBevelRaised);
  // Back only where it stood: the bare window or the first tab, not over a page's buttons.
  if (SplashWanted) ShowSplash(1);
}

void TabFileMenuCommand(int item) {
  switch (item) {
    case 1: OpenRaceCommand(); break;
    case 2: CreateRaceCommand(); break;
    case 4: PreferencesCommand(); break;
    case 5: RaceOptionsCommand(); break;
    case 6: ChangeLookCommand(); break;
    // Exit returns at once, as do unlisted items, so the splash step below is skipped when leaving
    // or when the exit was refused.
    case 8: ExitCommand(); return;
    default: return;
  }
  // OpenRaceCommand clears SplashWanted and asks for tab 1; with that tab current and a race open,
  // the splash is put up again here.
  if (racefile::RaceOpen && TabLook && CurrentTab == 1 && !SplashWanted) {
    SplashWanted = true;
    ShowSplash(1);
  }
}

}  // namespace shell
