/*
 * Starts the program: it fills the callbacks through which the shell logic reaches dialogs and
 * windows, calls shell::Main and then runs Qt's event loop. The callbacks are set before
 * shell::Main so that it can use them. On the way out they are dropped before the windows they
 * refer to.
 */
#include <QApplication>
#include <QPointer>
#include <memory>

#include "common/QtDialogHost.h"
#include "common/TextHelpers.h"
#include "entry/frmGender.h"
#include "entry/frmOptCat.h"
#include "platform/QtText.h"
#include "points/PointsUpdate.h"
#include "points/frmOptRace.h"
#include "points/frmOptions.h"
#include "racefile/frmOptCpy.h"
#include "racers/frmViewRCR.h"
#include "shell/QtFileChooser.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"
#include "shell/frmDirGet.h"
#include "shell/frmMain.h"
#include "shell/frmPreferences.h"
#include "shell/frmSplash.h"

int main(int argc, char** argv) {
  // The whole argument text is one path (a path with blanks may come in pieces).
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  // The self-test runs without any window.
  if (shell::IsSelfTestMode(commandLine)) shell::Main(commandLine);

  QApplication app(argc, argv);
  QApplication::setOrganizationName("Trivenko");
  QApplication::setApplicationName("Trivenko");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);
  // Read again through Qt, which has removed the options it handles itself; mid(1) leaves out the
  // program's own name.
  commandLine = platform::FromQString(QApplication::arguments().mid(1).join(' '));

  common::Headless = false;
  shell::VersionText = PROJECT_VERSION_TEXT;
  shell::ProgramFolder = platform::FromQString(QApplication::applicationDirPath()) + "/";

  common::QtDialogHost dialogs;
  dialogs.Install();
  racefile::frmOptCpy::Install();
  entry::frmGender::Install();
  entry::frmOptCat::Install();
  points::frmOptions::Install();
  points::frmOptRace::Install();
  points::ShowUpdateOptionsDialog = [] { racefile::frmOptUpd::ShowModal(); };
  shell::InstallQtFileDialog();
  shell::frmDirGet::Install();
  shell::frmPreferences::Install();

  // The splash may become a child of the main window and be destroyed with it; the QPointer then
  // turns null and the delete at the end does nothing.
  QPointer<shell::frmSplash> splash = new shell::frmSplash;
  splash->Install();
  std::unique_ptr<shell::frmMain> window;
  // Created on the first call; later calls keep the same window. The lambda refers to a local
  // variable, so it must not outlive main.
  shell::Windows.loadMainWindow = [&window] {
    if (!window) window = std::make_unique<shell::frmMain>();
  };
  shell::Windows.quitProgram = [] { QApplication::quit(); };
  shell::Windows.showRacerViewer = [] { racers::frmViewRCR::Open(); };

  shell::Main(commandLine);
  const int code = app.exec();
  // The hooks go first, so nothing run while the windows are destroyed can call back into them.
  shell::Windows = shell::WindowHooks{};
  window.reset();
  delete splash.data();
  return code;
}
