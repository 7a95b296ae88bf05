/*
 * Describes the output menu as data, five buttons with their commands, and leaves the building of
 * the window to frmMenuFrame.
 */
#include "menus/frmMenuOut.h"

#include "menus/OutputCommands.h"

namespace menus {

FrameLayout MenuOutLayout() {
  FrameLayout layout;
  layout.form = MenuForm::frmMenuOut;
  layout.ownMenuText = 1069;
  layout.ownMenu = "mnuOut";
  // clang-format off
  layout.buttons = {
      {"Command2", "mnuKlvo", 1070, 1450, MenuOutputKalvoFiles, false},
      {"Command3", "mnuWeb", 4455, 2300, MenuOutputWebResults, false},
      {"Command4", "mnuFis", 1072, 3120, MenuOutputPointsUpload, false},
      {"Command5", "mnuCSV", 4479, 3960, MenuOutputCsvFiles, false},
      {"Command6", "mnuLdr", 2612, 4800, MenuOutputKalvoLadder, false}};
  // clang-format on
  return layout;
}

// The layout is a fresh value at each construction, so no two windows share one.
frmMenuOut::frmMenuOut(QWidget* parent) : frmMenuFrame(MenuOutLayout(), parent) {}

}  // namespace menus
