#include <QApplication>

#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/QtText.h"
#include "racefile/frmOptCpy.h"
#include "shell/QtFileChooser.h"
#include "shell/ShellState.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Trivenko");
  QApplication::setApplicationName("Trivenko");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);

  common::Headless = false;
  shell::VersionText = PROJECT_VERSION_TEXT;
  shell::ProgramFolder = platform::FromQString(QApplication::applicationDirPath()) + "/";

  common::QtDialogHost dialogs;
  dialogs.Install();
  racefile::frmOptCpy::Install();
  shell::InstallQtFileDialog();

  common::LoadButtonCaptions();
  shell::frmMain window;
  window.show();
  return app.exec();
}
