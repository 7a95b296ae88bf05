#include "menus/frmMenuUfc.h"

namespace menus {

FrameLayout MenuUfcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuUfc;
  layout.ownMenuText = 1156;
  layout.ownMenu = "mnuUfc";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuRn2", 1098, 1450, nullptr, false},
      {"Command3", "mnuRn1", 1099, 2300, nullptr, false}};
  // clang-format on
  layout.warning = true;
  return layout;
}

frmMenuUfc::frmMenuUfc(QWidget* parent) : frmMenuFrame(MenuUfcLayout(), parent) {}

}  // namespace menus
