// The classic look on screen: a fixture race opened from the main window lands on the main
// menu; the header and entries menus open from it and return to it; the areas whose menus
// are not part of the program are offered disabled; the header menu's commands run once
// an entry form is there; the main menu's own Open race and the toolbar's Main Menu; and
// the change of look, saved in the settings.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <filesystem>

#include "common/StringTable.h"
#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "menus/frmMenuFrame.h"
#include "menus/frmMenuMain.h"
#include "platform/Settings.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

std::string Fixture(const char* name) {
  return std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/" + name;
}

}  // namespace

class MenuMainTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    for (const char* name : {"SL1.HDR", "SL1.RCR"})
      std::filesystem::copy_file(Fixture(name), races.file(name),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string race = races.file("SL1.RCR");
    shell::SetFileDialogHandler([race](const shell::FileDialogRequest&) { return race; });
    menus::InstallMenus();
    window = new shell::frmMain;
    menus::InstallMenuWindows();
    shell::MainWindowLoad();
    shell::SetMainLook(false);
    shell::ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void cleanup() {
    menus::RemoveMenuWindows();
    delete window;
    testsupport::ResetAllState();
  }

  void aRaceOpenedFromTheMainWindowLandsOnTheMainMenu() {
    window->mnuOpen()->trigger();
    QVERIFY(racefile::RaceOpen);
    auto* main = Main();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->windowTitle(), QString("Main Menu"));
    QCOMPARE(main->findChild<QLabel*>("lblTitle")->text(), QString("Main Menu"));
    QCOMPARE(main->Button(1)->text(), QString("PREPARE RACE &HEADER INFORMATION"));
    QCOMPARE(main->Button(4)->text(), QString("INPUT RUN &TIMES"));
    QCOMPARE(main->Button(8)->text(), QString("E&XIT MENU"));
    // The menu windows stand in for the main window's menus; the racers bring the two
    // menu buttons of the toolbar.
    QVERIFY(!window->menuBar()->isVisible());
    QVERIFY(main->MenuBar()->isVisible());
    QVERIFY(window->ToolButton(3)->isVisible());
    QVERIFY(window->ToolButton(4)->isVisible());
    QVERIFY(!shell::SplashVisible);
    // Every area's menu is part of the program.
    for (int row = 1; row <= 7; ++row) QVERIFY(main->Button(row)->isEnabled());
    QVERIFY(main->Button(8)->isEnabled());
    // The buttons sit in one column, the first above the exit.
    QCOMPARE(main->Button(1)->x(), main->Button(8)->x());
    QVERIFY(main->Button(1)->y() < main->Button(8)->y());
    QVERIFY(main->Button(8)->geometry().bottom() <= main->Client()->height());
  }

  void headerAndEntriesMenusOpenAndReturn() {
    window->mnuOpen()->trigger();
    QTest::mouseClick(Main()->Button(1), Qt::LeftButton);
    auto* header = Frame(MenuForm::frmMenuHdr);
    QVERIFY(header);
    QVERIFY(header->isVisible());
    QVERIFY(!Main()->isVisible());
    QCOMPARE(header->windowTitle(), QString("Race Header Menu"));
    QCOMPARE(header->Button("Command2")->text(), QString("RACE &TITLES AND PARAMETERS"));
    QCOMPARE(header->OwnMenu()->title(), QString("&Race Header Menu"));
    QCOMPARE(header->Item("mnuMainRtn")->text(), QString("&Return to &Main Menu"));
    QVERIFY(window->ToolButton(2)->isVisible());
    // Without the entry form its commands are offered disabled.
    QVERIFY(!header->Button("Command2")->isEnabled());
    QVERIFY(header->Button("Command8")->isEnabled());
    QTest::mouseClick(header->Button("Command8"), Qt::LeftButton);
    QTest::qWait(1);
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuHdr));
    QVERIFY(Main()->isVisible());
    QVERIFY(!window->ToolButton(2)->isVisible());

    QTest::mouseClick(Main()->Button(2), Qt::LeftButton);
    auto* entries = Frame(MenuForm::frmMenuEnt);
    QVERIFY(entries);
    QVERIFY(entries->isVisible());
    QCOMPARE(entries->Button("Command6")->text(), QString("&DELETE RACER FROM RACE"));
    QVERIFY(entries->Button("Command3")->isEnabled());   // the points update
    QVERIFY(!entries->Button("Command2")->isEnabled());  // adding racers needs the entry form
    entries->Item("mnuMainRtn")->trigger();
    QVERIFY(!shell::FormState(MenuForm::frmMenuEnt).loaded);
    QVERIFY(Main()->isVisible());
  }

  void withAnEntryFormTheHeaderCommandsRun() {
    int shown = 0;
    shell::Windows.showEntryForm = [&shown] { ++shown; };
    window->mnuOpen()->trigger();
    QTest::mouseClick(Main()->Button(1), Qt::LeftButton);
    auto* header = Frame(MenuForm::frmMenuHdr);
    QVERIFY(header->Button("Command2")->isEnabled());
    QTest::mouseClick(header->Button("Command2"), Qt::LeftButton);
    QCOMPARE(shown, 1);
    QCOMPARE(entry::RecType, std::string("HDR"));
    QCOMPARE(shell::EntryTitle, std::string("Race Titles and Parameters Entry"));
    QVERIFY(!shell::FormState(MenuForm::frmMenuHdr).loaded);
    // The entry form's return brings the header menu back, loaded anew.
    shell::ShowForm(MenuForm::frmMenuHdr);
    QVERIFY(Frame(MenuForm::frmMenuHdr)->isVisible());
  }

  void f5OnTheFirstButtonOpensTheRacerViewer() {
    int viewers = 0;
    shell::Windows.showRacerViewer = [&viewers] { ++viewers; };
    window->mnuOpen()->trigger();
    QTest::mouseClick(Main()->Button(1), Qt::LeftButton);
    auto* header = Frame(MenuForm::frmMenuHdr);
    QTest::keyClick(header->Button("Command3"), Qt::Key_F5);
    QCOMPARE(viewers, 0);
    QTest::keyClick(header->Button("Command2"), Qt::Key_F5);
    QCOMPARE(viewers, 1);
  }

  void theMainMenusOpenRaceAndTheToolbarsMainMenu() {
    window->mnuOpen()->trigger();
    Main()->Action("mnuOpen")->trigger();
    QVERIFY(!shell::FormState(MenuForm::frmMenuMain).loaded);
    QVERIFY(shell::SplashVisible);
    QVERIFY(window->menuBar()->isVisible());
    QVERIFY(window->ToolButton(2)->isVisible());
    QVERIFY(window->ToolButton(2)->isEnabled());
    window->ToolButton(2)->trigger();
    QVERIFY(Main());
    QVERIFY(Main()->isVisible());
    QVERIFY(!window->ToolButton(2)->isVisible());
    // The report and run-times menus are there.
    QVERIFY(window->ToolButton(3)->isEnabled());
    QVERIFY(window->ToolButton(4)->isEnabled());
  }

  void theLookChangesAndIsSaved() {
    window->mnuOpen()->trigger();
    Main()->Action("mnuLook")->trigger();
    QVERIFY(shell::TabLook);
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "Settings", "Look"), std::string("Tab"));
    QTest::qWait(1);
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuMain));
    QWidget* tabs = menus::MenuWindow(MenuForm::frmMenuTab);
    QVERIFY(tabs);
    QVERIFY(tabs->isVisible());
    QVERIFY(!window->Toolbar1()->isVisible());
    QVERIFY(window->mnuFiles()->menuAction()->isVisible());
    QVERIFY(window->menuBar()->isVisible());
  }

 private:
  menus::frmMenuMain* Main() const {
    return qobject_cast<menus::frmMenuMain*>(menus::MenuWindow(MenuForm::frmMenuMain));
  }
  menus::frmMenuFrame* Frame(MenuForm form) const {
    return qobject_cast<menus::frmMenuFrame*>(menus::MenuWindow(form));
  }

  testsupport::TempDir races;
  testsupport::ScriptedDialogs dialogs;
  shell::frmMain* window = nullptr;
};

QTEST_MAIN(MenuMainTest)
#include "frmMenuMainTest.moc"
