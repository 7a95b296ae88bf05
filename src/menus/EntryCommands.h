#pragma once
// The entries menu's racer commands: add racers (typed in, or picked from an imported
// points list), change a racer's name, edit a racer's data, delete a racer. Each checks
// what it needs, sets RecType "RCR", RunNumber 0 and its one entry mode, prepares the
// racer field tables and the racer index, unloads the calling window and shows the entry
// form, which does the work and returns to the entries menu.
#include <functional>

#include "shell/MenuState.h"

namespace menus {

void MenuAddRacerToRace(shell::MenuForm form);
void MenuChangeRacerName(shell::MenuForm form);
void MenuEditRacerInformation(shell::MenuForm form);
void MenuDeleteRacerFromRace(shell::MenuForm form);
// UPDATE RACERS POINTS: the points update, with the calling window hidden while it runs.
void MenuUpdateRacersPoints(shell::MenuForm form);

// The entries menu opened: the header check (message 8 when it fails; nothing else).
void EntriesMenuOpened();

// The pick list of the race's racers, loaded for the entry form without being shown, and
// unloaded again. Until the program installs its window these run the list's rules alone
// (racers::LoadPickList; PickListActive cleared).
extern std::function<void()> LoadPickListWindow;
extern std::function<void()> UnloadPickListWindow;

// The racer field values 1 to 45 and every display-only field emptied.
void ClearRacerFieldValues();

}  // namespace menus
