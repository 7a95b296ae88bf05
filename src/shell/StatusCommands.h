#pragma once
// The keys and status-bar panels that act on the whole program while records are typed:
// Insert (insert or overtype), F9 (field help), F5 (the racer viewer), F8 (a run time
// between seconds and minutes) and Tab or Shift+Tab (direction of the next box). A key and
// a click on the panel that names the command run the same command.
#include <functional>
#include <string>

namespace shell {

extern int OvertypeOn;    // 0 insert, 1 overtype
extern int FieldHelpOn;   // 0 help hidden, 1 shown
extern int TabDirection;  // +1 after Tab, -1 after Shift+Tab, 0 none pending

// Key codes the handler knows.
enum EditKey { kKeyTab = 9, kKeyInsert = 45, kKeyF5 = 116, kKeyF8 = 119, kKeyF9 = 120 };

// What the commands reach of the entry form and the seed-points window; those windows
// install these while they are loaded. Not installed: no such window is open.
struct EntryLinks {
  std::function<bool()> helpActive;          // the entry form is loaded and its help applies
  std::function<void(bool)> showEntryHelp;   // the entry form's help box shown or hidden
  std::function<void(bool)> showPointsHelp;  // the seed-points window's help box
  // The text of the entry form's run-time box that has the focus; false when the active
  // window is no entry form or its focused box is no run-time box.
  std::function<bool(std::string&)> focusedTimeBox;
  std::function<void(const std::string&)> setFocusedTimeBox;
  std::function<void()> keepFieldValues;  // the record's values kept for the viewer
  std::function<void()> showPointsEntry;  // the seed-points window, modal
  std::function<std::string(const std::string&)> disciplinePoints;  // seed points by code
  // Unsaved typing on the loaded entry form before the program ends: 0 none, 1 saved or
  // dropped as the operator answered (leave without asking again), 2 stay.
  std::function<int()> saveBeforeLeaving;
};
extern EntryLinks Entry;

// The entry form's key preview: Insert, F9, F5, F8 and Tab; then the panels follow.
void ProcessEditKey(int keyCode, int shift);

// Runs the command a panel text names, compared with the texts of the current language.
// Any other text does nothing.
void DoStatusCommand(const std::string& command);
// The same for the text status panel 1..7 shows.
void DoStatusPanelCommand(int panel);

// Panel 1: "OVERTYPE" raised or "INSERT" inset (nothing when show is false).
void ShowEntryMode(bool show);
enum class HelpBox { Entry, PointsEntry };
// Panel 7 and the help box: blank without an entry form, else "F9= Help Off" with the box
// shown or "F9= Help On" with it hidden.
void ShowHelpState(HelpBox box);

// A run time switched between seconds ("83.45") and minutes ("1:23.45"); 60 seconds or
// less stays as typed.
std::string SwitchTimeFormat(const std::string& text);

// The seed points of the racer being entered: the seed-points window asks them when the
// racer has a name in a FIS, NAT or SRS race; otherwise the points come back unchanged.
std::string EnterRacerPoints(const std::string& points);

// Five blanks for an empty text or one holding "*", else the text.
std::string BlankStarValue(const std::string& text);

// Flags back to start (tests call it between cases).
void ResetStatusCommands();

}  // namespace shell
