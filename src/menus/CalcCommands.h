#pragma once
// The calculation menu's commands as both looks call them: a two-run or a one-run
// calculation after the jury data, the race kind and the pre-calculation checks allow it.
// League races are scored by the league, recreational races need no points. The ski cross
// points command leaves every check to the ski cross calculation.
#include "shell/MenuState.h"

namespace menus {

void MenuCalcTwoRunRace(shell::MenuForm form);
void MenuCalcOneRunRace(shell::MenuForm form);
// Another discipline than "SX" gets message 45 and the menu again.
void MenuCalcSkiCrossPoints(shell::MenuForm form);

// The calculation menu's captions and enabling by race kind and start lists (its load).
void CalcMenuLoad();

}  // namespace menus
