#include "menus/frmMenuDrw.h"

#include "menus/DrawCommands.h"

namespace menus {

namespace {

FrameSpec DrawSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuDrw;
  spec.ownMenuText = 1038;
  spec.ownMenu = "mnuDrw";
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuAsg", 1039, 1440, MenuAssignStartPositions, false},
      {"Command3", "mnuMan", 1040, 2290, MenuInputBibsAndStartPositions, true},
      {"Command4", "mnuIns", 1041, 3140, MenuInsertLateEntries, true},
      {"Command5", "mnuChg", 1042, 3990, MenuChangeStartPosition, true}};
  // clang-format on
  return spec;
}

}  // namespace

frmMenuDrw::frmMenuDrw(QWidget* parent) : frmMenuFrame(DrawSpec(), parent) {}

}  // namespace menus
