#include <QApplication>
#include <QPointer>
#include <memory>

#include "app/Startup.h"
#include "common/Headless.h"
#include "common/QtDialogHost.h"
#include "common/QtErrorTrap.h"
#include "common/TextHelpers.h"
#include "entry/frmEntry.h"
#include "entry/frmGender.h"
#include "entry/frmOptCat.h"
#include "league/LeagueFile.h"
#include "menus/HeaderCommands.h"
#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "output/ResultDataFiles.h"
#include "output/frmOptFIS.h"
#include "platform/QtText.h"
#include "points/PointsUpdate.h"
#include "points/RaceOptions.h"
#include "points/frmOptRace.h"
#include "points/frmOptions.h"
#include "racefile/QtFileChooser.h"
#include "racefile/frmOptCpy.h"
#include "racefile/frmOptJry.h"
#include "racers/frmViewRCR.h"
#include "reports/QtOptionDialogs.h"
#include "reports/QtPrinterDialog.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewer.h"
#include "results/frmCSVDesc.h"
#include "selftest/SelfTestRunner.h"
#include "session/ShellState.h"
#include "shell/frmDirGet.h"
#include "shell/frmMain.h"
#include "shell/frmPreferences.h"
#include "shell/frmSplash.h"
#include "skicross/frmLdrBibs.h"
#include "startorder/frmOptR2Ord.h"

int main(int argc, char** argv) {
  // The whole argument text is one path (a path with blanks may come in pieces).
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  // Every official results run writes SD3 and SD7 through the result data step.
  output::InstallResultDataStep();
  // The self-test runs without any window.
  if (selftest::IsSelfTestMode(commandLine)) selftest::RunSelfTest();

  // Every event runs under the error trap: an error in a window shows the error dialog.
  common::TrapApplication app(argc, argv);
  QApplication::setOrganizationName("Trivenko");
  QApplication::setApplicationName("Trivenko");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);
  commandLine = platform::FromQString(QApplication::arguments().mid(1).join(' '));

  common::Headless = false;
  shell::VersionText = PROJECT_VERSION_TEXT;
  shell::ProgramFolder = platform::FromQString(QApplication::applicationDirPath()) + "/";

  common::QtDialogHost dialogs;
  dialogs.Install();
  startorder::InstallStartListDialogs();
  output::InstallOutputDialogs();
  reports::InstallOptionDialogs();
  results::frmCSVDesc::Install();
  racefile::frmOptCpy::Install();
  entry::frmGender::Install();
  entry::frmOptCat::Install();
  points::frmOptions::Install();
  points::frmOptRace::Install();
  points::ShowUpdateOptionsDialog = [] { racefile::frmOptUpd::ShowModal(); };
  shell::InstallQtFileDialog();
  shell::frmDirGet::Install();
  shell::frmPreferences::Install();
  skicross::frmLdrBibs::Install();

  // The splash is made at its first showing, or with the main window during the start-up
  // pause; its first fonts are a good part of a start. The hook below stays the one that
  // shows it (frmSplash::Install would replace the hook while it runs).
  QPointer<shell::frmSplash> splash;
  auto buildSplash = [&splash] {
    if (!splash) splash = new shell::frmSplash;
  };
  shell::Windows.showSplash = [&splash, buildSplash] {
    buildSplash();
    splash->Follow();
  };
  std::unique_ptr<shell::frmMain> window;
  shell::Windows.loadMainWindow = [&window] {
    if (window) return;
    window = std::make_unique<shell::frmMain>();
    // The report viewers open over the main window; the toolbar's Print goes with them.
    reports::InstallReportViewers();
    const auto showViewer = reports::ShowReportViewer;
    reports::ShowReportViewer = [showViewer] {
      showViewer();
      shell::SetToolButton(5, true);
    };
  };
  shell::Windows.buildFirstWindows = [buildSplash] {
    buildSplash();
    shell::Windows.loadMainWindow();
  };
  // The exit command has asked what it had to ask: the windows are not closed one by one,
  // which would put the main window's exit question once more.
  shell::Windows.quitProgram = [] { QApplication::exit(0); };
  shell::Windows.raceOptionsCommand = [] { points::RaceOptionsCommand(); };
  shell::Windows.showRacerViewer = [] { racers::frmViewRCR::Open(); };
  shell::Windows.closeReportViewer = [&window] {
    if (!window) return;
    if (auto* viewer = window->findChild<reports::frmViewer*>()) viewer->close();
  };
  shell::Windows.printReportViewer = [&window] {
    auto* viewer = window ? window->findChild<reports::frmViewer*>() : nullptr;
    if (!viewer || viewer->LoadedFile().empty()) return false;
    // The orientation and weight the operator chooses in the printer dialog.
    return reports::PrintFile(viewer->LoadedFile(), reports::QtPrinterDialog(viewer),
                              reports::RptFontSize, reports::RptLeftMargin, reports::RptTopLines, 0,
                              0, false);
  };
  menus::ShowJuryOptionsDialog = [] { racefile::frmOptJry::ShowModal(); };
  league::InstallLeagueHooks();
  menus::InstallMenus();
  menus::InstallMenuWindows();
  entry::frmEntry::Install();

  shell::Main(commandLine);
  const int code = app.exec();
  menus::RemoveMenuWindows();
  shell::Windows = shell::WindowHooks{};
  window.reset();
  delete splash.data();
  return code;
}
