// The tab look on screen: tabs refused without a race, a fixture race opened through the
// tab look's File menu, tabs switched by clicks, a second-level page opened and left, the
// one-run buttons of a race whose run-1 start list is empty, the change of look saved in
// the settings, a report viewer's Exit back to the page the report came from, a change of
// language there and back that captions every tab and page anew, and the splash only on Home.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>
#include <filesystem>

#include "ModalHelpers.h"
#include "common/StringTable.h"
#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "menus/frmMenuTab.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ViewerState.h"
#include "reports/frmViewer.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/TabMenuState.h"
#include "shell/frmMain.h"
#include "shell/frmPreferences.h"
#include "shell/frmSplash.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

QString Text(int number, int language) {
  const int kept = common::LangIndex;
  common::LangIndex = language;
  const QString text = platform::ToQString(common::GetResString(number));
  common::LangIndex = kept;
  return text;
}

std::string Fixture(const char* name) {
  return std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/" + name;
}

}  // namespace

class MenuTabTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    for (const char* name : {"SL1.HDR", "SL1.RCR"})
      std::filesystem::copy_file(Fixture(name), races.file(name),
                                 std::filesystem::copy_options::overwrite_existing);
    for (const char* ext : {"RN1", "RN2", "LST"})
      std::filesystem::remove(races.file(std::string("SL1.") + ext));
    const std::string race = races.file("SL1.RCR");
    shell::SetFileDialogHandler([race](const shell::FileDialogRequest&) { return race; });
    menus::InstallMenus();
    window = new shell::frmMain;
    reports::InstallReportViewers();
    menus::InstallMenuWindows();
    shell::frmPreferences::Install();
    common::LangList = "01";
    splash = new shell::frmSplash;
    splash->Install();
    shell::MainWindowLoad();
    shell::TabLook = true;
    shell::CurrentTab = 1;
    shell::InitTabPageMap();
    shell::SetMainLook(true);
    shell::ShowMainWindow();
    shell::Windows.showTabMenu();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(Tabs());
    QVERIFY(Tabs()->isVisible());
  }
  void cleanup() {
    for (auto* viewer : window->findChildren<reports::frmViewer*>()) delete viewer;
    menus::RemoveMenuWindows();
    delete splash;
    delete window;
    testsupport::ResetAllState();
  }

  void withoutARaceOnlyHomeIsOffered() {
    QCOMPARE(Tabs()->TabStrip()->count(), 8);
    QCOMPARE(Tabs()->TabStrip()->tabText(0), QString("Home"));
    QCOMPARE(Tabs()->TabStrip()->tabText(6), QString("Reports"));
    ClickTab(3);
    QVERIFY(dialogs.WasAsked("File must be Open before this process can be started"));
    QCOMPARE(Tabs()->TabStrip()->currentIndex(), 0);
    QVERIFY(Tabs()->Frame(0)->isVisible());
    QVERIFY(!Tabs()->Frame(2)->isVisible());
    QVERIFY(!window->Toolbar1()->isVisible());
  }

  void tabsSwitchThePagesOfAnOpenRace() {
    OpenRace();
    ClickTab(2);
    QCOMPARE(Tabs()->TabStrip()->currentIndex(), 1);
    QVERIFY(Tabs()->Frame(1)->isVisible());
    QVERIFY(!Tabs()->Frame(0)->isVisible());
    QVERIFY(!shell::SplashVisible);
    QCOMPARE(Tabs()->Title(1)->text(), QString("Race Header Menu"));
    QCOMPARE(Tabs()->Button("HdrJry")->text(), QString("&JURY AND TECHNICAL DATA"));
    // Its commands end on the entry form, which this test does not install.
    QVERIFY(!Tabs()->Button("HdrJry")->isEnabled());
    ClickTab(8);
    QVERIFY(Tabs()->Frame(19)->isVisible());
    QVERIFY(!Tabs()->Frame(1)->isVisible());
    QCOMPARE(Tabs()->Button("OutFLS")->text(), QString("OUTPUT &XML FILE FOR FIS"));
    ClickTab(1);
    QVERIFY(Tabs()->Frame(0)->isVisible());
    QVERIFY(shell::SplashVisible);
  }

  void aSecondLevelPageOpensAndIsLeft() {
    OpenRace();
    ClickTab(7);
    QVERIFY(Tabs()->Frame(8)->isVisible());
    QVERIFY(Tabs()->Button("RptSPC")->isEnabled());
    QTest::mouseClick(Tabs()->Button("RptSPC"), Qt::LeftButton);
    QVERIFY(Tabs());
    QVERIFY(Tabs()->isVisible());
    QVERIFY(Tabs()->Frame(9)->isVisible());
    QVERIFY(!Tabs()->Frame(8)->isVisible());
    QCOMPARE(Tabs()->Title(9)->text(), QString("Special Reports Menu"));
    QCOMPARE(Tabs()->TabStrip()->currentIndex(), 6);
    QVERIFY(Tabs()->Button("SpcTMC")->isEnabled());
    QTest::mouseClick(Tabs()->Button("SpcEXT"), Qt::LeftButton);
    QVERIFY(Tabs()->Frame(8)->isVisible());
    QVERIFY(!Tabs()->Frame(9)->isVisible());
  }

  void anEmptyRunOneListLeavesTheOneRunButtonsDisabled() {
    testsupport::WriteFileBytes(races.file("SL1.RN1"), "");
    OpenRace();
    ClickTab(6);
    QVERIFY(Tabs()->Frame(7)->isVisible());
    QVERIFY(Tabs()->Warning("lblWarn1")->isVisible());
    for (const char* name : {"Clc1RR", "Ufc1RN", "Ofc1RN"}) {
      QVERIFY2(!ModelEnabled(name), name);
      QVERIFY2(!Tabs()->Button(name)->isEnabled(), name);
    }
    QVERIFY2(ModelEnabled("RprRN1"), "the reprint needs the file only");
    // A run-1 list with data offers them.
    testsupport::WriteFileBytes(races.file("SL1.RN1"), "list\r\n");
    ClickTab(2);
    ClickTab(6);
    QVERIFY(ModelEnabled("Clc1RR"));
    QVERIFY(ModelEnabled("Ufc1RN"));
    QVERIFY(!ModelEnabled("Clc2RR"));
  }

  void theLookIsSavedWhenItChanges() {
    OpenRace();
    window->mnuFiles()->actions().at(6)->trigger();
    QVERIFY(!shell::TabLook);
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "Settings", "Look"), std::string("Lst"));
    QTest::qWait(1);
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuTab));
    QWidget* main = menus::MenuWindow(MenuForm::frmMenuMain);
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(window->Toolbar1()->isVisible());
  }

  void aViewersExitReturnsToThePageTheReportCameFrom() {
    OpenRace();
    testsupport::WriteFileBytes(races.file("SL1.LST"), "COMPETITOR LIST\r\n");
    testsupport::WriteFileBytes(races.file("SL1.RN1"), "RUN 1\r\n");
    ClickTab(7);
    QTest::mouseClick(Tabs()->Button("RptPRT"), Qt::LeftButton);
    QVERIFY(Tabs()->Frame(18)->isVisible());
    QVERIFY(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);

    // A reprint: the command unloads the tabbed menu and shows the stored report. A
    // competitor list keeps the reprint page; a start list goes back to the first page.
    const struct {
      const char* code;
      int frame;
      bool reprintEntry;
    } reprints[] = {{"LST", 18, true}, {"RN1", 8, false}};
    for (const auto& r : reprints) {
      reports::ShowStoredReport([] { shell::UnloadForm(MenuForm::frmMenuTab); }, r.code);
      QTest::qWait(1);
      QVERIFY(!menus::MenuWindow(MenuForm::frmMenuTab));
      auto* viewer = window->findChild<reports::frmViewer*>();
      QVERIFY(viewer);
      QVERIFY(viewer->isVisible());
      QTest::mouseClick(viewer->Command1(), Qt::LeftButton);
      QTest::qWait(1);
      QVERIFY(Tabs());
      QVERIFY(Tabs()->isVisible());
      QCOMPARE(Tabs()->TabStrip()->currentIndex(), 6);
      QVERIFY2(Tabs()->Frame(r.frame)->isVisible(), r.code);
      QCOMPARE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt], r.reprintEntry);
    }
  }

  // French and back on the reports page: the tabs, the page's title and buttons and the
  // captions the race gave them speak the language chosen, and nothing of the other one.
  void aChangeOfLanguageCaptionsEveryTabAndPageAnew() {
    OpenRace();
    ChooseLanguage(1);
    ClickTab(7);
    QCOMPARE(Tabs()->Button("RptLST")->text(), Text(1058, 1));
    ChooseLanguage(0);
    for (int language : {0, 1}) {
      QVERIFY(Tabs()->Frame(8)->isVisible());
      QCOMPARE(Tabs()->Title(8)->text(), Text(1056, language));
      for (int tab = 1; tab <= 8; ++tab)
        QCOMPARE(Tabs()->TabStrip()->tabText(tab - 1), Text(6000 + tab, language));
      for (const auto& [name, number] : {std::pair{"RptLST", 1058},
                                         {"RptSPC", 1060},
                                         {"RptLS1", 1061},
                                         {"RptUFC", 1059},
                                         {"RptPRT", 2097}})
        QCOMPARE(Tabs()->Button(name)->text(), Text(number, language));
      QCOMPARE(Tabs()->Button("OutFLS")->text(), Text(5001, language));  // the race is FIS
      if (language == 0) ChooseLanguage(1);
    }
    ChooseLanguage(0);
    ClickTab(6);
    QCOMPARE(Tabs()->Title(7)->text(), Text(1073, 0));
  }

  // The splash stands on Home alone: Preferences on another page leaves it away, and it
  // comes with the Home tab and leaves with the next tab.
  void theSplashStandsOnlyOnHome() {
    OpenRace();
    QVERIFY(shell::SplashVisible);
    QVERIFY(splash->isVisible());
    ClickTab(2);
    QVERIFY(!splash->isVisible());
    for (int language : {1, 0}) {
      ChooseLanguage(language);
      QVERIFY(!shell::SplashVisible);
      QVERIFY(!splash->isVisible());
    }
    ClickTab(1);
    QVERIFY(splash->isVisible());
    ChooseLanguage(1);
    QVERIFY(splash->isVisible());
    ClickTab(3);
    QVERIFY(!shell::SplashVisible);
    QVERIFY(!splash->isVisible());
    ChooseLanguage(0);
  }

 private:
  // Preferences from the tab look's File menu (item 4): the language chosen, then Okay.
  void ChooseLanguage(int language) {
    bool acted = false;
    WhenModal<shell::frmPreferences>([&acted, language](shell::frmPreferences* prefs) {
      // A click on the option's mark (a click beside a short caption misses it).
      QRadioButton* option = prefs->TrivLang(language);
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
      QTest::mouseClick(prefs->Command1(), Qt::LeftButton);
      acted = true;
    });
    window->mnuFiles()->actions().at(4)->trigger();
    QVERIFY(acted);
    QCOMPARE(common::LangIndex, language);
  }
  menus::frmMenuTab* Tabs() const {
    return qobject_cast<menus::frmMenuTab*>(menus::MenuWindow(MenuForm::frmMenuTab));
  }
  void ClickTab(int tab) {
    QTabBar* strip = Tabs()->TabStrip();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
  }
  // The race opened through the tab look's File menu (item 1).
  void OpenRace() {
    window->mnuFiles()->actions().at(1)->trigger();
    QVERIFY(racefile::RaceOpen);
  }
  static bool ModelEnabled(const char* name) {
    const shell::ControlState* c = shell::FindControl(MenuForm::frmMenuTab, name);
    return c && c->enabled.value_or(true);
  }

  testsupport::TempDir races;
  testsupport::ScriptedDialogs dialogs;
  shell::frmMain* window = nullptr;
  shell::frmSplash* splash = nullptr;
};

QTEST_MAIN(MenuTabTest)
#include "frmMenuTabTest.moc"
