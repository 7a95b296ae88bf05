#include "menus/frmMenuRuns.h"

#include "menus/RunTimeCommands.h"

namespace menus {

FrameSpec MenuRunsSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuRuns;
  spec.ownMenuText = 1048;
  spec.ownMenu = "mnuRun";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuRn1", 1049, 1440, MenuInputRun1Times, true},
      {"Command3", "mnuRn2", 1050, 2290, MenuInputRun2Times, true}};
  // clang-format on
  return spec;
}

frmMenuRuns::frmMenuRuns(QWidget* parent) : frmMenuFrame(MenuRunsSpec(), parent) {}

}  // namespace menus
