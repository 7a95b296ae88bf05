/*
 * Supplies the race header window's rows to frmMenuFrame, which builds the window and runs the
 * commands.
 */
#include "menus/frmMenuHdr.h"

#include "menus/HeaderCommands.h"

namespace menus {

namespace {

// Every row needs the entry form, so with shell::Windows.showEntryForm unset all four are disabled
// and only Exit remains in the button column.
FrameLayout HeaderLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuHdr;
  layout.ownMenuText = 1026;
  layout.ownMenu = "mnuHdr";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuTTL", 1027, 1440, MenuEnterRaceTitles, true},
      {"Command3", "mnuJry", 1028, 2290, MenuEnterJury, true},
      {"Command4", "mnuFor", 1029, 3140, MenuEnterForerunners, true},
      {"Command5", "mnuWth", 1030, 3990, MenuEnterWeather, true}};
  // clang-format on
  return layout;
}

}  // namespace

frmMenuHdr::frmMenuHdr(QWidget* parent) : frmMenuFrame(HeaderLayout(), parent) {}

}  // namespace menus
