#pragma once
// Leaving the entry form or starting over on it: the menu of the record type and mode
// (ShowLastMenu), the exit command with its save question, the blank command, the return
// to the main menu and the opening of another race.
namespace entry {

void ShowLastMenu();
void ExitCommand();
void BlankCommand();
void ReturnToMainMenu();
void OpenAnotherRace();

}  // namespace entry
