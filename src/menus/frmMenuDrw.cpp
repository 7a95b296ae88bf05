/*
 * Supplies the draw window's rows to frmMenuFrame, which turns each into a button and a menu item
 * running the same command.
 */
#include "menus/frmMenuDrw.h"

#include "menus/DrawCommands.h"

namespace menus {

namespace {

// Rows stand 850 twips apart. The last three stay disabled while shell::Windows.showEntryForm is
// not set; the first does not depend on it.
FrameLayout DrawLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuDrw;
  layout.ownMenuText = 1038;
  layout.ownMenu = "mnuDrw";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuAsg", 1039, 1440, MenuAssignStartPositions, false},
      {"Command3", "mnuMan", 1040, 2290, MenuInputBibsAndStartPositions, true},
      {"Command4", "mnuIns", 1041, 3140, MenuInsertLateEntries, true},
      {"Command5", "mnuChg", 1042, 3990, MenuChangeStartPosition, true}};
  // clang-format on
  return layout;
}

}  // namespace

frmMenuDrw::frmMenuDrw(QWidget* parent) : frmMenuFrame(DrawLayout(), parent) {}

}  // namespace menus
