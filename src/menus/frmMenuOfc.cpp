/*
 * Supplies the two official result rows to frmMenuFrame, which builds the window and runs the
 * commands.
 */
#include "menus/frmMenuOfc.h"

#include "menus/ResultsMenus.h"

namespace menus {

// Setting warning adds the lblWarn label to the right of the buttons. Neither row depends on the
// entry form.
FrameLayout MenuOfcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuOfc;
  layout.ownMenuText = 1097;
  layout.ownMenu = "mnuOfc";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuRn2", 1098, 1440, MenuPrintOfficialTwoRun, false},
      {"Command3", "mnuRn1", 1099, 2300, MenuPrintOfficialOneRun, false}};
  // clang-format on
  layout.warning = true;
  return layout;
}

frmMenuOfc::frmMenuOfc(QWidget* parent) : frmMenuFrame(MenuOfcLayout(), parent) {}

}  // namespace menus
