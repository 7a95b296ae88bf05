/*
 * Gives frmMenuFrame six printing and ranking buttons through a layout built afresh by the
 * constructor.
 */
#include "menus/frmMenuSpc.h"

#include "menus/LabelAndBoardCommands.h"

namespace menus {

// Buttons are 860 twips apart, and exitTop continues that step: 4880 + 860 = 5740. A further
// button at 5740 would therefore need exitTop moved down too.
FrameLayout MenuSpcLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuSpc;
  layout.ownMenuText = 1065;
  layout.ownMenu = "mnuSpc";
  // clang-format off
  layout.buttons = {
      {"Command1", "mnuTLbl", 1066, 580, MenuPrintTimeCardLabels, false},
      {"Command2", "mnuLDRW", 1418, 1440, MenuPrintLargeDrawBoardLabels, false},
      {"Command3", "mnuSDRW", 2451, 2300, MenuPrintSmallDrawBoardLabels, false},
      {"Command4", "mnuREnt", 1067, 3160, MenuPrintEntryCards, false},
      {"Command5", "mnuRBoard", 2450, 4020, MenuPrintResultsBoardListing, false},
      {"Command6", "mnuSmF", 1426, 4880, MenuStartMinusFinishRanking, false}};
  // clang-format on
  layout.exitTop = 5740;
  return layout;
}

frmMenuSpc::frmMenuSpc(QWidget* parent) : frmMenuFrame(MenuSpcLayout(), parent) {}

}  // namespace menus
