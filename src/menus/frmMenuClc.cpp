#include "menus/frmMenuClc.h"

#include "menus/CalcCommands.h"

namespace menus {

FrameSpec MenuClcSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuClc;
  spec.ownMenuText = 1074;
  spec.ownMenu = "mnuClc";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuClc2", 1053, 1450, MenuCalcTwoRunRace, false},
      {"Command3", "mnuClc1", 1054, 2300, MenuCalcOneRunRace, false},
      {"Command4", "mnuClcSX", 2280, 3150, nullptr, false}};
  // clang-format on
  spec.warning = true;
  return spec;
}

frmMenuClc::frmMenuClc(QWidget* parent) : frmMenuFrame(MenuClcSpec(), parent) {}

}  // namespace menus
