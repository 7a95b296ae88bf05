#pragma once
// The main window's rules, kept apart from the window: its load and activation, the
// status bar's panel widths, the splash's place on it, the exit question and the exit
// command, and the commands of its File and Preferences menus. frmMain calls these and
// shows what the shell state then says.
#include <vector>

namespace shell {

// Main window size and position in twips.
struct TwipsBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// The ratio of the window's width to the design width 12000 twips; exactly 1 when the
// whole width lies strictly between 11800 and 12200.
double ComputeScaleRatio(double widthTwips);

// Widths of n panels on a bar of the given width: each 97.5 % of an equal share, the last
// one also 2.5 % of a share for every other panel.
std::vector<double> StatusPanelWidths(int count, double widthTwips);

// A bar of count empty, inset panels.
void SetStatusBarPanels(int count);

// Where the splash stands on the main window (left and top in twips; a negative window
// left counts as 0).
TwipsBox SplashPlacement(const TwipsBox& mainWindow);
inline constexpr double kSplashWidth = 7305;
inline constexpr double kSplashHeight = 4245;

// The state part of the window's first load: main menu item off, toolbar buttons 2 to 5
// hidden (3 and 4 back when an open race has racers), seven empty panels, the splash
// unloaded; then visible with the splash unless the first-start question is pending.
void MainWindowLoad();
// Every activation: nothing while the racer viewer is open; otherwise the File menu on
// and MainWindowActive.
void MainWindowActivate();

// The exit question (text 2010). True when the operator said Yes; on No a splash that had
// been visible is shown again.
bool ConfirmExit();
// Writes the open race's state file, closes every file and ends the program.
void ExitCommand();

// File menu and tab-look File menu commands.
void OpenRaceCommand();
void CreateRaceCommand();
void RaceOptionsCommand();
void MainMenuCommand();
void ChangeLookCommand();
void PreferencesCommand();
// Items 1 open, 2 create, 4 preferences, 5 race options, 6 change look, 8 exit.
void TabFileMenuCommand(int item);

}  // namespace shell
