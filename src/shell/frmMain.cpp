#include "shell/frmMain.h"

#include "common/QtFormTranslation.h"

namespace shell {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setProperty(common::kTagProperty, "1000");
  // Designed for 12000 by 8500 twips (800 by 567 pixels at 96 dpi).
  resize(800, 567);
  common::TranslateForm(this);
}

}  // namespace shell
