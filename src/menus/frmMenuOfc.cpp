#include "menus/frmMenuOfc.h"

namespace menus {

FrameLayout MenuOfcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuOfc;
  layout.ownMenuText = 1097;
  layout.ownMenu = "mnuOfc";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuRn2", 1098, 1440, nullptr, false},
      {"Command3", "mnuRn1", 1099, 2300, nullptr, false}};
  // clang-format on
  layout.warning = true;
  return layout;
}

frmMenuOfc::frmMenuOfc(QWidget* parent) : frmMenuFrame(MenuOfcLayout(), parent) {}

}  // namespace menus
