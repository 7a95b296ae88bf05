/*
 * Lists the reprint commands in a FrameLayout that the constructor passes to frmMenuFrame. The
 * class adds no behaviour of its own, so a change to this menu is a change to the table.
 */
#include "menus/frmMenuRePrt.h"

#include "menus/ReprintCommands.h"

namespace menus {

// Buttons stand 600 twips apart, from 480 to 5880, so an added row has to keep to that step or the
// others must move.
FrameLayout MenuRePrtLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuRePrt;
  layout.ownMenuText = 1151;
  layout.ownMenu = "mnuPrt";
  // clang-format off
  layout.buttons = {
      {"Command1", "mnuLst", 2098, 480, MenuReprintCompetitorList, false},
      {"Command2", "mnuPts", 2099, 1080, MenuReprintPointsList, false},
      {"Command3", "mnuLbl", 1066, 1680, MenuReprintTimeCardLabels, false},
      {"Command4", "mnuCrd", 1067, 2280, MenuReprintEntryCards, false},
      {"Command5", "mnuRn1", 1061, 2880, MenuReprintRun1List, false},
      {"Command6", "mnuRn2", 1062, 3480, MenuReprintRun2List, false},
      {"Command7", "mnuTrn", 1079, 4080, MenuReprintTrainingTimes, false},
      {"Command9", "mnuClc", 2100, 4680, MenuReprintPenaltyReport, false},
      {"Command10", "mnuUfc", 1059, 5280, MenuReprintUnofficialResults, false},
      {"Command11", "mnuOfc", 1063, 5880, MenuReprintOfficialResults, false}};
  // clang-format on
  return layout;
}

frmMenuRePrt::frmMenuRePrt(QWidget* parent) : frmMenuFrame(MenuRePrtLayout(), parent) {}

}  // namespace menus
