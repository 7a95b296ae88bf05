/*
 * Hands frmMenuFrame four buttons, three that load times or results and one for manual times, with
 * the window's behaviour left to that base.
 */
#include "menus/frmMenuTms.h"

#include "menus/RunTimeCommands.h"

namespace menus {

// Buttons are 850 twips apart, from 1440 to 3990.
FrameLayout MenuTmsLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuTms;
  layout.ownMenuText = 1044;
  layout.ownMenu = "mnuTms";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuKlvo", 1045, 1440, MenuLoadKalvoRunTimes, false},
      {"Command3", "mnuCSV", 1404, 2290, MenuLoadCsvRunTimes, false},
      {"Command4", "mnuMan", 1046, 3140, MenuManualRunTimes, false},
      {"Command5", "mnuLdrRslt", 2273, 3990, MenuLoadLadderResults, false}};
  // clang-format on
  return layout;
}

frmMenuTms::frmMenuTms(QWidget* parent) : frmMenuFrame(MenuTmsLayout(), parent) {}

}  // namespace menus
