#include "menus/frmMenuLsts.h"

#include "menus/StartListCommands.h"

namespace menus {

FrameSpec MenuLstsSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuLsts;
  spec.ownMenuText = 1159;
  spec.ownMenu = "mnuLstd";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuLst1", 1061, 1440, MenuPrintRun1StartList, false},
      {"Command3", "mnuLst2", 1062, 2280, MenuPrintRun2StartList, false}};
  // clang-format on
  return spec;
}

frmMenuLsts::frmMenuLsts(QWidget* parent) : frmMenuFrame(MenuLstsSpec(), parent) {}

}  // namespace menus
