// The calculation menu on screen: opened from the main menu with its captions and the
// items the start lists allow, a click reaching the calculation command, the exit back to
// the main menu, a series race's captions, and the same command from the Calculations tab.
#include <QLabel>

#include "MenuWindowHarness.h"

using shell::MenuForm;

class MenuClcTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    h.Weather();
    h.Write("RN1", "LIST\r\n");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(5, MenuForm::frmMenuClc));
    auto* clc = h.Frame(MenuForm::frmMenuClc);
    QCOMPARE(clc->windowTitle(), QString("Race Result Calculation Menu"));
    QCOMPARE(clc->findChild<QLabel*>("lblTitle")->text(), QString("Race Result Calculation Menu"));
    QCOMPARE(clc->OwnMenu()->title(), QString("&Race Result Calculation Menu"));
    QCOMPARE(clc->Button("Command3")->text(), QString("CALCULATE A &1 RUN RACE"));
    QVERIFY(clc->findChild<QLabel*>("lblWarn")->isVisible());
    QVERIFY(!clc->Button("Command2")->isEnabled());  // no run-2 list
    QVERIFY(clc->Button("Command3")->isEnabled());
    QVERIFY(!clc->Button("Command4")->isVisible());
    QVERIFY(!h.dialogs.WasAsked("Must Generate Run 1"));
    // Without jury data the command refuses and the window stays.
    h.Click(clc->Button("Command3"));
    QVERIFY(h.dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuClc));
    h.Click(h.Frame(MenuForm::frmMenuClc)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuClc));
  }

  void aSeriesRaceKeepsTheSeriesCaptions() {
    h.SetUp(false);
    h.Header("S", "SRS");
    h.Weather();
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(5, MenuForm::frmMenuClc));
    auto* clc = h.Frame(MenuForm::frmMenuClc);
    QCOMPARE(clc->windowTitle(), QString("Calculate Series Points Menu"));
    QCOMPARE(clc->findChild<QLabel*>("lblTitle")->text(), QString("Calculate Series Points Menu"));
    QCOMPARE(clc->OwnMenu()->title(), QString("&Calculate Series Points Menu"));
    QVERIFY(h.dialogs.WasAsked("Must Generate Run 1"));
    QVERIFY(!clc->Button("Command3")->isEnabled());
  }

  void theCalculationsTabRunsTheSameCommand() {
    h.SetUp(true);
    h.Write("RN1", "LIST\r\n");
    h.Write("RN2", "LIST\r\n");
    QVERIFY(h.OpenRace());
    h.ClickTab(6);
    QVERIFY(h.PageShown(7));
    QCOMPARE(h.Tabs()->Title(7)->text(), QString("Race Result Calculation Menu"));
    QVERIFY(h.Tabs()->Button("Clc2RR")->isEnabled());
    QVERIFY(!h.Tabs()->Button("ClcSX")->isVisible());
    h.ClickTabButton("Clc2RR");
    QVERIFY(h.dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    QVERIFY(h.PageShown(7));
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuClcTest)
#include "frmMenuClcTest.moc"
