/*
 * Supplies frmMenuFrame with two time-input buttons, using the same flag, menu name and menu text
 * as MenuRunDLayout.
 */
#include "menus/frmMenuRuns.h"

#include "menus/RunTimeCommands.h"

namespace menus {

// Buttons are 850 twips apart, as in MenuRunDLayout.
FrameLayout MenuRunsLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuRuns;
  layout.ownMenuText = 1048;
  layout.ownMenu = "mnuRun";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuRn1", 1049, 1440, MenuInputRun1Times, true},
      {"Command3", "mnuRn2", 1050, 2290, MenuInputRun2Times, true}};
  // clang-format on
  return layout;
}

frmMenuRuns::frmMenuRuns(QWidget* parent) : frmMenuFrame(MenuRunsLayout(), parent) {}

}  // namespace menus
