#pragma once
// The race header menu's commands: each prepares one header record type of the open race
// for the entry form (race titles and parameters "HDR", jury and technical data "JRY",
// course setters and forerunners "FOR", weather, snow and factors "WTH"), then unloads the
// calling window and shows the entry form, which returns to the header menu. League races
// keep no jury, forerunner or weather data: those commands answer with a notice.
#include <functional>

#include "shell/MenuState.h"

namespace menus {

void MenuEnterRaceTitles(shell::MenuForm form);
void MenuEnterJury(shell::MenuForm form);
void MenuEnterForerunners(shell::MenuForm form);
void MenuEnterWeather(shell::MenuForm form);

// The jury options window (frmOptJry), modal; installed by the program. Not installed:
// the stored options apply as if the operator had pressed Okay.
extern std::function<void()> ShowJuryOptionsDialog;

}  // namespace menus
