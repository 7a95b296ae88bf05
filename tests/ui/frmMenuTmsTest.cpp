// The run times menu on screen: opened from the main menu with its captions by race kind,
// the typed-input command opening the input menu of the discipline, the exit back to the
// main menu, the ski cross ladder results load, and the same from the Times tab.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "session/EntryModes.h"

using shell::MenuForm;

class MenuTmsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(4, MenuForm::frmMenuTms));
    auto* tms = h.Frame(MenuForm::frmMenuTms);
    QCOMPARE(tms->windowTitle(), QString("Run Times Menu"));
    QCOMPARE(tms->findChild<QLabel*>("lblTitle")->text(), QString("Run Times Menu"));
    QCOMPARE(tms->OwnMenu()->title(), QString("&Run Times Menu"));
    QCOMPARE(tms->Button("Command4")->text(), QString("MANUALLY &INPUT RUN TIMES"));
    QVERIFY(!tms->Button("Command5")->isVisible());  // ladder results: ski cross only
    QVERIFY(tms->Button("Command2")->isEnabled());
    QVERIFY(tms->Button("Command3")->isEnabled());
    QVERIFY(h.window->ToolButton(3)->isVisible());
    QVERIFY(!h.window->ToolButton(4)->isVisible());
    h.Click(tms->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuTms));

    // A slalom's typed input goes through the run 1 / run 2 menu.
    QVERIFY(h.OpenFromMain(4, MenuForm::frmMenuTms));
    QVERIFY(h.ClickTo(MenuForm::frmMenuTms, "Command4", MenuForm::frmMenuRuns));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuTms));
  }

  void aSkiCrossRaceShowsItsTitleAndLadderResults() {
    h.SetUp(false);
    h.Header("SX");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(4, MenuForm::frmMenuTms));
    auto* tms = h.Frame(MenuForm::frmMenuTms);
    QCOMPARE(tms->findChild<QLabel*>("lblTitle")->text(),
             QString("Run Times and Results Input Menu"));
    QVERIFY(tms->Button("Command5")->isVisible());
    QVERIFY(tms->Button("Command5")->isEnabled());
    // The ladder results load starts: without a ladder code it names no file.
    h.Click(tms->Button("Command5"));
    QVERIFY(h.dialogs.WasAsked("The ladder code of this race is not"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuTms));
  }

  void theTimesTabLoadsLadderResults() {
    h.SetUp(true);
    h.Header("SX");
    QVERIFY(h.OpenRace());
    h.ClickTab(5);
    QVERIFY(h.PageShown(4));
    QVERIFY(h.Tabs()->Button("LdrRslt")->isVisible());
    h.ClickTabButton("LdrRslt");
    QVERIFY(h.dialogs.WasAsked("The ladder code of this race is not"));
    QVERIFY(h.PageShown(4));
  }

  void theTimesTabRunsTheSameCommands() {
    h.SetUp(true);
    h.Header("D");
    QVERIFY(h.OpenRace());
    h.ClickTab(5);
    QVERIFY(h.PageShown(4));
    QCOMPARE(h.Tabs()->Title(4)->text(), QString("Input Run Times Menu"));
    h.ClickTabButton("tmsMAN");
    QVERIFY(h.PageShown(5));  // a downhill: training and official times
    h.ClickTabButton("RdhExt");
    QVERIFY(h.PageShown(4));
    QVERIFY(h.EveryTabOnPageOne());
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuTmsTest)
#include "frmMenuTmsTest.moc"
