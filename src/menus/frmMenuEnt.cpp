/*
 * Supplies the entries window's rows to frmMenuFrame, plus a routine that runs just before the
 * window's own menu opens.
 */
#include "menus/frmMenuEnt.h"

#include "menus/EntryCommands.h"

namespace menus {

namespace {

// Only the mnuUpd row can run without the entry form. The rows step by 850 twips from 1440 to
// 4840, which leaves room above the Exit button at its default 6550.
FrameLayout EntriesLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuEnt;
  layout.ownMenuText = 1032;
  layout.ownMenu = "mnuEnt";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuAdd", 1033, 1440, MenuAddRacerToRace, true},
      {"Command3", "mnuUpd", 1400, 2290, MenuUpdateRacersPoints, false},
      {"Command4", "mnuChg", 1034, 3140, MenuChangeRacerName, true},
      {"Command5", "mnuEdt", 1035, 3990, MenuEditRacerInformation, true},
      {"Command6", "mnuDel", 1036, 4840, MenuDeleteRacerFromRace, true}};
  // clang-format on
  layout.ownMenuOpened = EntriesMenuOpened;
  return layout;
}

}  // namespace

frmMenuEnt::frmMenuEnt(QWidget* parent) : frmMenuFrame(EntriesLayout(), parent) {}

}  // namespace menus
