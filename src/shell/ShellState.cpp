/*
 * Keeps the splash and main window state in plain globals that the setters below write. Each
 * setter stores its values first and calls Changed last, so the listener reads the finished state.
 * ResetState assigns directly, calls no listener and leaves the installed one in place.
 */
#include "shell/ShellState.h"

namespace shell {

std::string VersionText = "1.0.0";
std::string ProgramFolder;
bool SplashWanted = false;
bool SplashVisible = false;
MainWindowState MainWindow;
std::function<void()> MainWindowChanged;

namespace {
// Calling an empty std::function throws, so the test lets the setters run with no window
// installed.
void Changed() {
  if (MainWindowChanged) MainWindowChanged();
}
}  // namespace

void ShowSplash(int show) {
  SplashVisible = show != 0;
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

void SetToolbarButtons(bool mainMenu, bool subMenu) {
  MainWindow.mainMenuButton = mainMenu;
  MainWindow.subMenuButton = subMenu;
  Changed();
}

// Slot 0 of the vectors is never written, as 0 means panels 1 to 7. A number such as 8 changes no
// panel but still notifies.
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

bool IsMainWindowVisible() { return MainWindow.visible; }

void ResetState() {
  SplashWanted = false;
  SplashVisible = false;
  MainWindow = MainWindowState{};
}

}  // namespace shell
