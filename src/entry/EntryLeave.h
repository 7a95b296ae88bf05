#pragma once
// Leaving the entry form or starting over on it: the menu of the record type and mode
// (ShowLastMenu), the exit command with its save question, the blank command, the return
// to the main menu and the opening of another race.
// With unsaved typing, the exit, the return to the main menu and the program's end ask text 2022
// (Yes, No, Cancel) through AskSaveBeforeLeaving, which the main window's exit question reaches
// through shell::Entry.saveBeforeLeaving.
namespace entry {

// Unsaved typing on the loaded entry form when the form or the program is left: text 2022
// with Yes (save first), No (drop it) and Cancel (stay). A save that fails stays as well.
enum class UnsavedAnswer { NothingUnsaved, Leave, Stay };
UnsavedAnswer AskSaveBeforeLeaving();

void ShowLastMenu();
void ExitCommand();
void BlankCommand();
void ReturnToMainMenu();
void OpenAnotherRace();

}  // namespace entry
