#include "menus/frmMenuLstd.h"

#include "menus/StartListCommands.h"

namespace menus {

FrameSpec MenuLstdSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuLstd;
  spec.ownMenuText = 1159;
  spec.ownMenu = "mnuLstd";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuTLst", 1160, 1440, MenuPrintTrainingStartList, false},
      {"Command3", "mnuRLst", 1161, 2280, MenuShowRaceStartListsMenu, false}};
  // clang-format on
  return spec;
}

frmMenuLstd::frmMenuLstd(QWidget* parent) : frmMenuFrame(MenuLstdSpec(), parent) {}

}  // namespace menus
