#include "menus/frmMenuHdr.h"

#include "menus/HeaderCommands.h"

namespace menus {

namespace {

FrameSpec HeaderSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuHdr;
  spec.ownMenuText = 1026;
  spec.ownMenu = "mnuHdr";
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuTTL", 1027, 1440, MenuEnterRaceTitles, true},
      {"Command3", "mnuJry", 1028, 2290, MenuEnterJury, true},
      {"Command4", "mnuFor", 1029, 3140, MenuEnterForerunners, true},
      {"Command5", "mnuWth", 1030, 3990, MenuEnterWeather, true}};
  // clang-format on
  return spec;
}

}  // namespace

frmMenuHdr::frmMenuHdr(QWidget* parent) : frmMenuFrame(HeaderSpec(), parent) {}

}  // namespace menus
