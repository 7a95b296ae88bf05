/*
 * Sets out the report menu as a table of buttons plus one click hook, and hands both to
 * frmMenuFrame through the constructor. Some rows run a report and others open a further menu.
 */
#include "menus/frmMenuRpt.h"

#include "menus/LadderReportCommand.h"
#include "menus/ReportCommands.h"
#include "menus/StartListCommands.h"
#include "menus/SubMenuCommands.h"

namespace menus {

// Row order is not screen order: the ladder row comes last, yet its place, 4920, lies between the
// 4200 and 5640 of the rows before it.
FrameLayout MenuRptLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuRpt;
  layout.ownMenuText = 1057;
  layout.ownMenu = "mnuRpt";
  // clang-format off
  layout.buttons = {
      {"Command1", "mnuLst", 1058, 600, MenuCompetitorReport, false},
      {"Command2", "mnuSpc", 1060, 1320, MenuShowSpecialMenu, false},
      {"Command3", "mnuLst1", 1061, 2040, MenuReportRun1StartList, false},
      {"Command4", "mnuLst2", 1062, 2760, MenuReportRun2StartList, false},
      {"Command5", "mnuUnOfc", 1059, 3480, MenuUnofficialResultsReport, false},
      {"Command6", "mnuOfc", 1063, 4200, MenuOfficialResultsReport, false},
      {"Command7", "mnuRePrt", 2097, 5640, MenuShowReprintMenu, false},
      {"Command9", "mnuLdr", 2618, 4920, MenuSkiCrossLadderReport, false}};
  // clang-format on
  layout.buttonClicked = ReportMenuButtonClicked;
  return layout;
}

frmMenuRpt::frmMenuRpt(QWidget* parent) : frmMenuFrame(MenuRptLayout(), parent) {}

}  // namespace menus
