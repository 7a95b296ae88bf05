/*
 * Gives frmMenuFrame two printing commands, the two-run one first, and turns on the layout's
 * warning, which has to be set before the constructor passes the layout on.
 */
#include "menus/frmMenuUfc.h"

#include "menus/ResultsMenus.h"

namespace menus {

FrameLayout MenuUfcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuUfc;
  layout.ownMenuText = 1156;
  layout.ownMenu = "mnuUfc";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuRn2", 1098, 1450, MenuPrintUnofficialTwoRun, false},
      {"Command3", "mnuRn1", 1099, 2300, MenuPrintUnofficialOneRun, false}};
  // clang-format on
  layout.warning = true;
  return layout;
}

frmMenuUfc::frmMenuUfc(QWidget* parent) : frmMenuFrame(MenuUfcLayout(), parent) {}

}  // namespace menus
