#pragma once
// What the shell keeps for the rest of the program: the start-up globals the race file
// store needs, the splash flags, and the state of the main window that opening a race sets
// (caption, menu, toolbar buttons, status panels). The window follows this state; logic
// and tests read it without any window.
#include <functional>
#include <string>
#include <vector>

namespace shell {

extern std::string VersionText;    // "major.minor.revision"
extern std::string ProgramFolder;  // folder of the program's data files, trailing "/"

extern bool SplashWanted;  // the splash belongs on the bare main window
extern bool SplashVisible;

// 1 shows the splash over the main window, 0 hides it.
void ShowSplash(int show);

constexpr int kStatusPanelCount = 7;

struct MainWindowState {
  std::string caption;
  bool visible = false;
  bool menuEnabled = false;         // mnuMain
  bool mainMenuButton = false;      // toolbar button 2 "Main Menu"
  bool subMenuButton = false;       // toolbar button 3 "Sub Menu"
  std::vector<std::string> panelTexts = std::vector<std::string>(kStatusPanelCount + 1);
  std::vector<int> panelBevels = std::vector<int>(kStatusPanelCount + 1, 1);  // 1..7 used
};
extern MainWindowState MainWindow;

// Called after every change above; the main window installs it to redraw itself.
extern std::function<void()> MainWindowChanged;

void SetMainCaption(const std::string& caption);
void ShowMainWindow();
void SetMainMenuEnabled(bool enabled);
void SetToolbarButtons(bool mainMenu, bool subMenu);
// Panel 1..7, or 0 for every panel.
void SetStatusPanel(int panel, const std::string& text, int bevel);
bool IsMainWindowVisible();

// Splash and main window state back to start-up (tests call it between cases).
void ResetState();

}  // namespace shell
