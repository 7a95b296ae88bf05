#include "menus/frmMenuUfc.h"

namespace menus {

FrameSpec MenuUfcSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuUfc;
  spec.ownMenuText = 1156;
  spec.ownMenu = "mnuUfc";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuRn2", 1098, 1450, nullptr, false},
      {"Command3", "mnuRn1", 1099, 2300, nullptr, false}};
  // clang-format on
  spec.warning = true;
  return spec;
}

frmMenuUfc::frmMenuUfc(QWidget* parent) : frmMenuFrame(MenuUfcSpec(), parent) {}

}  // namespace menus
