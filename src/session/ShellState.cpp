/*
 * Keeps the main window's state as plain data that can change without any window. The setters
 * write their values first and then call Changed, so the MainWindowChanged callback finds them
 * already stored. Actions that need a real window go through the Windows hooks, which may be
 * empty.
 */
#include "session/ShellState.h"

namespace shell {

bool SplashWanted = false;
bool SplashVisible = false;
bool FirstStartAsked = false;
bool TabLook = true;
int CurrentTab = 0;
int TabCount = 8;
int TabPageLimit = 7;
bool MainWindowActive = false;
int StatusPanelCount = kStatusPanelCount;
bool MainToolbarAllowed = true;
bool RacerViewerOpen = false;
bool PointsEntryOpen = false;
bool PointsEntryWanted = true;
MainWindowState MainWindow;
std::function<void()> MainWindowChanged;
WindowHooks Windows;

namespace {
// Calling an empty std::function throws, so the test lets the setters work before a callback is
// installed.
void Changed() {
  if (MainWindowChanged) MainWindowChanged();
}
}  // namespace

// SplashVisible is set before the hook runs because the splash window follows that flag.
void ShowSplash(int show) {
  SplashVisible = show != 0;
  if (Windows.showSplash) Windows.showSplash();
  Changed();
}

void SetMainCaption(const std::string& caption) {
  MainWindow.caption = caption;
  Changed();
}

void ShowMainWindow() {
  MainWindow.visible = true;
  Changed();
}

void SetMainMenuEnabled(bool enabled) {
  MainWindow.menuEnabled = enabled;
  Changed();
}

// Buttons 2 and 3 are stored twice, in toolButtons and in a named flag, so change them here to
// keep both equal. A number outside 1..6 returns without a notification.
void SetToolButton(int button, bool visible) {
  if (button < 1 || button > kToolbarButtons) return;
  MainWindow.toolButtons[button] = visible;
  if (button == 2) MainWindow.mainMenuButton = visible;
  if (button == 3) MainWindow.subMenuButton = visible;
  Changed();
}

void SetSubMenuToolTip(int textNumber) {
  MainWindow.subMenuToolTip = textNumber;
  Changed();
}

void SetToolbarButtons(bool mainMenu, bool subMenu) {
  SetToolButton(2, mainMenu);
  SetToolButton(3, subMenu);
}

// Slot 0 of the vectors stays unused, which frees panel 0 to mean all panels. Panel 8 or -1 stores
// nothing.
void SetStatusPanel(int panel, const std::string& text, int bevel) {
  if (panel == 0) {
    for (int i = 1; i <= kStatusPanelCount; ++i) {
      MainWindow.panelTexts[i] = text;
      MainWindow.panelBevels[i] = bevel;
    }
  } else if (panel >= 1 && panel <= kStatusPanelCount) {
    MainWindow.panelTexts[panel] = text;
    MainWindow.panelBevels[panel] = bevel;
  }
  Changed();
}

std::string StatusPanelText(int panel) {
  if (panel < 1 || panel > kStatusPanelCount) return "";
  return MainWindow.panelTexts[panel];
}

bool IsMainWindowVisible() { return MainWindow.visible; }

// The toolbar is the opposite of the tab look: true hides it, false shows it.
void SetMainLook(bool tabLook) {
  TabLook = tabLook;
  MainWindow.tabLook = tabLook;
  MainWindow.toolbarVisible = !tabLook;
  Changed();
}

void RecaptionMainWindow() {
  ++MainWindow.menuCaptionsVersion;
  Changed();
}

void SetIniVersion(const std::string& caption) {
  MainWindow.iniVersion = caption;
  Changed();
}

void ResetMainWindowState() {
  SplashWanted = false;
  SplashVisible = false;
  FirstStartAsked = false;
  TabLook = true;
  CurrentTab = 0;
  TabCount = 8;
  TabPageLimit = 7;
  MainWindowActive = false;
  StatusPanelCount = kStatusPanelCount;
  MainToolbarAllowed = true;
  RacerViewerOpen = false;
  PointsEntryOpen = false;
  PointsEntryWanted = true;
  DataFolder.clear();
  NewLine = "\r\n";
  // Assigning a fresh struct restores its member defaults, so a new field needs no line here, but
  // a new global does.
  MainWindow = MainWindowState{};
  Windows = WindowHooks{};
}

}  // namespace shell
