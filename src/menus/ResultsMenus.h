#pragma once
// The official and unofficial results menus' load (titles by race kind and mode, the
// print items by the start lists) and the file check of the results commands. The print
// commands come with the results writers.
#include "shell/MenuState.h"

namespace menus {

// Header with race level, discipline and gender, racers, weather (not for league races)
// and a readable racer file; the failing check has shown its message.
bool CheckResultFiles();

void OfficialMenuLoad();
void UnofficialMenuLoad();

}  // namespace menus
