#include "menus/DrawCommands.h"

#include "menus/EntryCommands.h"
#include "menus/RacerEntryPrep.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "startorder/DrawCommand.h"

namespace menus {

namespace {

constexpr int kMainMenuText = 1016;
constexpr int kDrawMenuText = 1038;  // the entry form names the menu it returns to

void DrawEntry(shell::MenuForm form, bool& mode, bool alsoRunTimes, int title, int item) {
  mode = true;
  if (alsoRunTimes) entry::RunTimeMode = true;
  if (!PrepareRacerEntry(form, 0)) {
    // A refused command leaves no mode behind for the next use of the entry form.
    mode = false;
    if (alsoRunTimes) entry::RunTimeMode = false;
    return;
  }
  // Emptied before the form comes up: its activation offers the pick list, and the racer
  // chosen there must not be wiped afterwards.
  ClearRacerFieldValues();
  if (shell::Windows.clearEntryForm) shell::Windows.clearEntryForm();
  shell::ShowEntryForm(kMainMenuText, kDrawMenuText, title, item);
}

}  // namespace

void MenuAssignStartPositions(shell::MenuForm form) {
  startorder::MenuAssignStartPositions([form] { shell::UnloadForm(form); });
}

void MenuInputBibsAndStartPositions(shell::MenuForm form) {
  DrawEntry(form, entry::BibEntryMode, false, 4405, 1040);
}

void MenuInsertLateEntries(shell::MenuForm form) {
  DrawEntry(form, entry::LateEntryMode, false, 4406, 1041);
}

void MenuChangeStartPosition(shell::MenuForm form) {
  DrawEntry(form, entry::ChangeStartMode, true, 4407, 1042);
}

}  // namespace menus
