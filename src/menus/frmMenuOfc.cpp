#include "menus/frmMenuOfc.h"

namespace menus {

FrameSpec MenuOfcSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuOfc;
  spec.ownMenuText = 1097;
  spec.ownMenu = "mnuOfc";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuRn2", 1098, 1440, nullptr, false},
      {"Command3", "mnuRn1", 1099, 2300, nullptr, false}};
  // clang-format on
  spec.warning = true;
  return spec;
}

frmMenuOfc::frmMenuOfc(QWidget* parent) : frmMenuFrame(MenuOfcSpec(), parent) {}

}  // namespace menus
