/*
 * Describes the calculation window as a table of rows and hands it to frmMenuFrame, which builds
 * the controls, connects them and keeps them up to date.
 */
#include "menus/frmMenuClc.h"

#include "menus/CalcCommands.h"

namespace menus {

FrameLayout MenuClcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuClc;
  layout.ownMenuText = 1074;
  layout.ownMenu = "mnuClc";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuClc2", 1053, 1450, MenuCalcTwoRunRace, false},
      {"Command3", "mnuClc1", 1054, 2300, MenuCalcOneRunRace, false},
      {"Command4", "mnuClcSX", 2280, 3150, MenuCalcSkiCrossPoints, false}};
  // clang-format on
  layout.warning = true;
  // No row needs the entry form, so CommandOffered alone decides whether Run goes ahead.
  return layout;
}

frmMenuClc::frmMenuClc(QWidget* parent) : frmMenuFrame(MenuClcLayout(), parent) {}

}  // namespace menus
