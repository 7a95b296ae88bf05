#include "menus/frmMenuOut.h"

#include "menus/OutputCommands.h"

namespace menus {

FrameSpec MenuOutSpec() {
  FrameSpec spec;
  spec.form = MenuForm::frmMenuOut;
  spec.ownMenuText = 1069;
  spec.ownMenu = "mnuOut";
  // A button without routine runs a command that is not part of the program yet.
  // clang-format off
  spec.buttons = {
      {"Command2", "mnuKlvo", 1070, 1450, MenuOutputKalvoFiles, false},
      {"Command3", "mnuWeb", 4455, 2300, nullptr, false},
      {"Command4", "mnuFis", 1072, 3120, nullptr, false},
      {"Command5", "mnuCSV", 4479, 3960, nullptr, false},
      {"Command6", "mnuLdr", 2612, 4800, nullptr, false}};
  // clang-format on
  return spec;
}

frmMenuOut::frmMenuOut(QWidget* parent) : frmMenuFrame(MenuOutSpec(), parent) {}

}  // namespace menus
