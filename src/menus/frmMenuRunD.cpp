/*
 * Supplies frmMenuFrame with three time-input buttons, their last flag set to true where the
 * output and report menus pass false.
 */
#include "menus/frmMenuRunD.h"

#include "menus/RunTimeCommands.h"

namespace menus {

FrameLayout MenuRunDLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuRunD;
  // Text 1048 and "mnuRun" are also used by MenuRunsLayout.
  layout.ownMenuText = 1048;
  layout.ownMenu = "mnuRun";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuTrn1", 1075, 1440, MenuInputTraining1Times, true},
      {"Command3", "mnuTrn2", 1076, 2290, MenuInputTraining2Times, true},
      {"Command4", "mnuOfc", 1077, 3140, MenuInputOfficialTimes, true}};
  // clang-format on
  return layout;
}

frmMenuRunD::frmMenuRunD(QWidget* parent) : frmMenuFrame(MenuRunDLayout(), parent) {}

}  // namespace menus
