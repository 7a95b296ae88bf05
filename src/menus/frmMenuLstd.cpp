/*
 * Supplies the two start list rows to frmMenuFrame, which builds the window and runs the commands.
 */
#include "menus/frmMenuLstd.h"

#include "menus/StartListCommands.h"

namespace menus {

// Neither row needs the entry form, and Exit keeps the default top of 6550 because exitTop is not
// set.
FrameLayout MenuLstdLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuLstd;
  layout.ownMenuText = 1159;
  layout.ownMenu = "mnuLstd";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuTLst", 1160, 1440, MenuPrintTrainingStartList, false},
      {"Command3", "mnuRLst", 1161, 2280, MenuShowRaceStartListsMenu, false}};
  // clang-format on
  return layout;
}

frmMenuLstd::frmMenuLstd(QWidget* parent) : frmMenuFrame(MenuLstdLayout(), parent) {}

}  // namespace menus
