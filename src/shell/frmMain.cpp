#include "shell/frmMain.h"

#include "common/DialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "shell/ShellState.h"

namespace shell {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setProperty(common::kTagProperty, "1000");
  resize(common::TwipsToPixels(common::kDesignWidth),
         common::TwipsToPixels(common::kDesignHeight));
  common::TranslateForm(this);
  // Opening a race sets the caption through the shell's window state.
  MainWindowChanged = [this] {
    if (!MainWindow.caption.empty()) setWindowTitle(platform::ToQString(MainWindow.caption));
  };
}

frmMain::~frmMain() { MainWindowChanged = nullptr; }

}  // namespace shell
