#include "menus/frmMenuEnt.h"

#include "menus/EntryCommands.h"

namespace menus {

namespace {

FrameSpec EntriesSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuEnt;
  spec.ownMenuText = 1032;
  spec.ownMenu = "mnuEnt";
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuAdd", 1033, 1440, MenuAddRacerToRace, true},
      {"Command3", "mnuUpd", 1400, 2290, MenuUpdateRacersPoints, false},
      {"Command4", "mnuChg", 1034, 3140, MenuChangeRacerName, true},
      {"Command5", "mnuEdt", 1035, 3990, MenuEditRacerInformation, true},
      {"Command6", "mnuDel", 1036, 4840, MenuDeleteRacerFromRace, true}};
  // clang-format on
  spec.ownMenuOpened = EntriesMenuOpened;
  return spec;
}

}  // namespace

frmMenuEnt::frmMenuEnt(QWidget* parent) : frmMenuFrame(EntriesSpec(), parent) {}

}  // namespace menus
