/*
 * Supplies the two run start list rows to frmMenuFrame, which builds the window around them.
 */
#include "menus/frmMenuLsts.h"

#include "menus/StartListCommands.h"

namespace menus {

FrameLayout MenuLstsLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuLsts;
  layout.ownMenuText = 1159;
  // Refresh looks up the menu's caption under this name and the form frmMenuLsts, so stored state
  // must use that pair.
  layout.ownMenu = "mnuLstd";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuLst1", 1061, 1440, MenuPrintRun1StartList, false},
      {"Command3", "mnuLst2", 1062, 2280, MenuPrintRun2StartList, false}};
  // clang-format on
  return layout;
}

frmMenuLsts::frmMenuLsts(QWidget* parent) : frmMenuFrame(MenuLstsLayout(), parent) {}

}  // namespace menus
