#include "shell/frmMain.h"

#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "shell/ShellState.h"

namespace shell {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setProperty(common::kTagProperty, "1000");
  // Designed for 12000 by 8500 twips (800 by 567 pixels at 96 dpi).
  resize(800, 567);
  common::TranslateForm(this);
  // Opening a race sets the caption through the shell's window state.
  MainWindowChanged = [this] {
    if (!MainWindow.caption.empty()) setWindowTitle(platform::ToQString(MainWindow.caption));
  };
}

frmMain::~frmMain() { MainWindowChanged = nullptr; }

}  // namespace shell
