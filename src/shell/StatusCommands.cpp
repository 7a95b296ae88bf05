/*
 * Turns edit keys and status panel clicks into changes of a few global flags, then redraws panels
 * 1 and 7 from them. F5, F8 and panel clicks go through DoStatusCommand, which recognises a
 * command by its displayed text. The forms are reached only through the callbacks in Entry and
 * Windows, each tested before use because it may not be installed.
 */
#include "shell/StatusCommands.h"

#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "session/ShellState.h"

namespace shell {

int OvertypeOn = 0;
int FieldHelpOn = 0;
int TabDirection = 0;
EntryLinks Entry;

namespace {

constexpr int kBevelInset = 1;
constexpr int kBevelRaised = 2;

bool Is(const std::string& command, int textNumber) {
  return command == common::GetResString(textNumber);
}

bool EntryHelpActive() { return Entry.helpActive && Entry.helpActive(); }

// The menus and toolbar are switched off and the listener told before the viewer appears, and the
// entry form's values are kept first. The fields are set directly here, so MainWindowChanged has
// to be called by hand.
void OpenRacerViewer() {
  // Without an open race there are no racers to view.
  if (!racefile::RaceOpen || !Windows.showRacerViewer) return;
  MainWindow.fileMenuEnabled = false;
  MainWindow.prefMenuEnabled = false;
  MainWindow.toolbarEnabled = false;
  if (MainWindowChanged) MainWindowChanged();
  if (Entry.keepFieldValues) Entry.keepFieldValues();
  Windows.showRacerViewer();
}

// The box is written back only when the text really changed, so a time of 60 seconds or less
// leaves it untouched.
void SwitchFocusedTimeBox() {
  if (!Entry.focusedTimeBox || !Entry.setFocusedTimeBox) return;
  std::string text;
  if (!Entry.focusedTimeBox(text) || common::TrimStr(text).empty()) return;
  const std::string switched = SwitchTimeFormat(text);
  if (switched != text) Entry.setFocusedTimeBox(switched);
}

// Both calls write the same text to panel 7; the second is needed for the points window's own help
// box.
void ShowBothHelpStates() {
  ShowHelpState(HelpBox::Entry);
  if (PointsEntryOpen) ShowHelpState(HelpBox::PointsEntry);
}

}  // namespace

// The colon decides the direction: "1:23.45" becomes seconds, 83.45 becomes minutes. Exactly 60 is
// not above the limit, so it comes back as typed, surrounding blanks included.
std::string SwitchTimeFormat(const std::string& text) {
  const std::string trimmed = common::TrimStr(text);
  if (trimmed.empty()) return text;
  if (trimmed.find(':') != std::string::npos)
    return common::STRNUM(common::TimeToSeconds(trimmed), -3, 2);
  const double seconds = common::LeadingNumber(trimmed);
  if (seconds > 60) return common::FormatHMS(seconds, 2, 0);
  return text;
}

// The flags flip between 0 and 1 by exclusive or. Only a shift of exactly 1 turns Tab backwards.
// The panels are redrawn after any key, handled or not.
void ProcessEditKey(int keyCode, int shift) {
  switch (keyCode) {
    case kKeyInsert: OvertypeOn ^= 1; break;
    case kKeyF9: FieldHelpOn ^= 1; break;
    case kKeyF5: DoStatusCommand(common::GetResString(1127)); break;
    case kKeyF8: DoStatusCommand(common::GetResString(2028)); break;
    case kKeyTab: TabDirection = shift == 1 ? -1 : 1; break;
    default: break;
  }
  ShowEntryMode(true);
  ShowBothHelpStates();
}

// A panel shows the command its click would run, so the text seen while a mode is on switches that
// mode off: with OvertypeOn at 1 panel 1 shows text 1080, and running 1080 sets it to 0.
void DoStatusCommand(const std::string& command) {
  if (Is(command, 1164) || Is(command, 1127)) {
    OpenRacerViewer();
  } else if (Is(command, 2028)) {
    SwitchFocusedTimeBox();
  } else if (Is(command, 1084) || Is(command, 1085)) {
    FieldHelpOn = Is(command, 1085) ? 1 : 0;
    ShowBothHelpStates();
  } else if (Is(command, 1080) || Is(command, 1081)) {
    OvertypeOn = Is(command, 1081) ? 1 : 0;
    ShowEntryMode(true);
  }
}

void DoStatusPanelCommand(int panel) { DoStatusCommand(StatusPanelText(panel)); }

void ShowEntryMode(bool show) {
  if (!show) return;
  if (OvertypeOn != 0) SetStatusPanel(1, common::GetResString(1080), kBevelRaised);
  else SetStatusPanel(1, common::GetResString(1081), kBevelInset);
}

void ShowHelpState(HelpBox box) {
  if (!EntryHelpActive()) {
    SetStatusPanel(7, " ", kBevelInset);
    return;
  }
  // Only the callback differs by box; the panel text depends on FieldHelpOn alone.
  const auto& show = box == HelpBox::Entry ? Entry.showEntryHelp : Entry.showPointsHelp;
  if (FieldHelpOn != 0) {
    SetStatusPanel(7, common::GetResString(1084), kBevelInset);
    if (show) show(true);
  } else {
    SetStatusPanel(7, common::GetResString(1085), kBevelRaised);
    if (show) show(false);
  }
}

// Each test that fails hands the typed points back unchanged. The window is modal, so
// disciplinePoints is asked only after it has closed.
std::string EnterRacerPoints(const std::string& points) {
  if (!PointsEntryWanted) return points;
  if (common::TrimStr(racefile::cFLD[racefile::rf::Name][1]).empty()) return points;
  const std::string level = common::TrimStr(racefile::RaceLevel);
  if (level != "FIS" && level != "NAT" && level != "SRS") return points;
  if (!Entry.showPointsEntry) return points;
  Entry.showPointsEntry();
  // Switched off for the rest of this entry command or not, the points typed in the window
  // this time are the racer's.
  if (!Entry.disciplinePoints) return points;
  return Entry.disciplinePoints(common::TrimStr(racefile::RaceDiscipline));
}

std::string BlankStarValue(const std::string& text) {
  if (common::TrimStr(text).empty() || text.find('*') != std::string::npos) return "     ";
  return text;
}

// The callbacks go as well as the flags, so a window must install its links again after this.
void ResetStatusCommands() {
  OvertypeOn = 0;
  FieldHelpOn = 0;
  TabDirection = 0;
  Entry = EntryLinks{};
}

}  // namespace shell
