#pragma once
// What the shell keeps for the rest of the program: the start-up globals, the splash
// flags, and the state of the main window (caption, menus, toolbar, status panels, look)
// that start-up, opening a race and the commands set. The window follows this state; logic
// and tests read it without any window.
// Logic changes shell::MainWindow (caption, menus, toolbar buttons, status panels, look) and the
// main window follows it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "session/ProgramFacts.h"

namespace shell {

extern bool SplashWanted;  // the splash belongs on the bare main window
extern bool SplashVisible;
// True from the first-start language question until the first window is up.
extern bool FirstStartAsked;

// Menu look: the tabbed menu (TabLook) or the classic menu windows with the toolbar.
extern bool TabLook;
extern int CurrentTab;
extern int TabCount;
extern int TabPageLimit;

// Window state shared with the menus, the entry form and the viewers.
extern bool MainWindowActive;  // the bare main window is active, no menu in front
extern int StatusPanelCount;   // panels of the status bar
extern bool MainToolbarAllowed;
extern bool RacerViewerOpen;
extern bool PointsEntryOpen;    // the seed-points window is loaded
extern bool PointsEntryWanted;  // the seed-points window opens on the points box

// 1 shows the splash over the main window, 0 hides it.
void ShowSplash(int show);

constexpr int kStatusPanelCount = 7;
constexpr int kToolbarButtons = 6;

struct MainWindowState {
  bool loaded = false;  // the window exists (from its first use at start-up)
  std::string caption;
  bool visible = false;
  bool menuEnabled = false;     // mnuMain
  bool fileMenuEnabled = true;  // mnuFile (off while the racer viewer is open)
  bool prefMenuEnabled = true;  // mnuPref
  bool toolbarEnabled = true;
  bool tabLook = false;  // mnuFiles instead of mnuFile and mnuPref, no toolbar
  bool toolbarVisible = false;
  // Visibility of toolbar buttons 1..6 (index 0 unused).
  std::array<bool, kToolbarButtons + 1> toolButtons{false, true, false, false, false, false, true};
  bool mainMenuButton = false;  // toolbar button 2 "Main Menu"
  bool subMenuButton = false;   // toolbar button 3 "Sub Menu"
  int subMenuToolTip = 1056;    // text number of button 3's tool tip
  int panelCount = kStatusPanelCount;
  std::vector<std::string> panelTexts = std::vector<std::string>(kStatusPanelCount + 1);
  std::vector<int> panelBevels = std::vector<int>(kStatusPanelCount + 1, 1);  // 1..7 used
  int menuCaptionsVersion = 0;  // raised when the menus must be captioned again
  std::string iniVersion;       // the INIVer menu: the league registration's version
};
extern MainWindowState MainWindow;

// Called after every change above; the main window installs it to redraw itself.
extern std::function<void()> MainWindowChanged;

void SetMainCaption(const std::string& caption);
void ShowMainWindow();
void SetMainMenuEnabled(bool enabled);
void SetToolbarButtons(bool mainMenu, bool subMenu);
void SetToolButton(int button, bool visible);
// The text number of toolbar button 3's tool tip (1056 "Report Menu" or 1043).
void SetSubMenuToolTip(int textNumber);
// Panel 1..7, or 0 for every panel.
void SetStatusPanel(int panel, const std::string& text, int bevel);
// The text of panel 1..7 ("" for another number).
std::string StatusPanelText(int panel);
bool IsMainWindowVisible();
// The look in force (TabLook) and the main window with it: the tab look's File menu, or
// the classic menus and the toolbar.
void SetMainLook(bool tabLook);
// Menus and tool tips captioned again from their text numbers (after a language change).
void RecaptionMainWindow();
// The caption of the main window's INIVer menu.
void SetIniVersion(const std::string& caption);

// Windows that logic opens; each window or the program installs its own. Not installed:
// nothing opens (tests, and windows of later subsystems).
struct WindowHooks {
  std::function<void()> loadMainWindow;     // frmMain at its first use
  std::function<void()> buildFirstWindows;  // frmSplash and frmMain made unseen (start-up pause)
  std::function<void()> showSplash;         // frmSplash follows SplashVisible
  std::function<void()> showPreferences;    // frmPreferences, modal over the main window
  std::function<void()> showMainMenu;       // frmMenuMain
  std::function<void()> showTabMenu;        // frmMenuTab (the tab look)
  std::function<void(int)> selectTab;       // frmMenuTab's strip selects a tab in code
  std::function<void()> changeLook;         // MenuChangeLook
  std::function<void()> showRacerViewer;    // frmViewRCR
  std::function<void()> quitProgram;        // leaves the event loop after the exit command
  std::function<void()> showEntryForm;      // frmEntry, with the captions ShowEntryForm set
  std::function<void()> clearEntryForm;     // every box and display label of frmEntry blanked
  std::function<void()> closeReportViewer;  // frmViewer unloaded when it is open
  // The race options with the para class-check report after them (points); unset: the
  // options window alone.
  std::function<void()> raceOptionsCommand;
  // Prints the report frmViewer shows through its printer dialog; false when nothing was
  // printed (no viewer, or the operator cancelled).
  std::function<bool()> printReportViewer;
};
extern WindowHooks Windows;

// Splash, main window state, program folders and flags back to start-up; the menu state is
// the shell's (shell::ResetState).
void ResetMainWindowState();

}  // namespace shell
