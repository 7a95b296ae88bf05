// The run 1 / run 2 input menu on screen: opened from the run times menu of a slalom with
// its captions, its commands reaching the racer entry preparation (a missing run-1 list
// refused, run-2 times on the entry form), the exit back to the run times menu, and the
// same from the run 1 / run 2 page of the Times tab, whose exit puts every tab on page 1.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "session/EntryModes.h"

using shell::MenuForm;

class MenuRunsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheRunTimesMenuAndReturns() {
    h.SetUp(false);
    h.RacersWithBibs();
    h.Write("RN2", "LIST\r\n");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(4, MenuForm::frmMenuTms));
    QVERIFY(h.ClickTo(MenuForm::frmMenuTms, "Command4", MenuForm::frmMenuRuns));
    auto* runs = h.Frame(MenuForm::frmMenuRuns);
    QCOMPARE(runs->findChild<QLabel*>("lblTitle")->text(), QString("Input Run Times Menu"));
    QCOMPARE(runs->OwnMenu()->title(), QString("Input Run &Times Menu"));
    QCOMPARE(runs->Item("mnuSubRtn")->text(), QString("&Return to &Run Times Menu"));
    QCOMPARE(runs->Button("Command2")->text(), QString("INPUT RUN &1 TIMES"));
    QVERIFY(runs->Button("Command2")->isEnabled());
    QVERIFY(runs->Button("Command3")->isEnabled());
    h.Click(runs->Button("Command2"));
    QVERIFY(h.dialogs.WasAsked("MUST CREATE A RUN 1 START LIST"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRuns));
    h.Click(h.Frame(MenuForm::frmMenuRuns)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuTms));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRuns));

    QVERIFY(h.ClickTo(MenuForm::frmMenuTms, "Command4", MenuForm::frmMenuRuns));
    h.Click(h.Frame(MenuForm::frmMenuRuns)->Button("Command3"));
    QVERIFY2(h.entryShows == 1, h.Asked().c_str());
    QCOMPARE(entry::RunNumber, 2);
    QVERIFY(entry::RunTimeMode);
    QVERIFY(h.WaitGone(MenuForm::frmMenuRuns));
  }

  void theRunOneRunTwoPageRunsTheSameCommands() {
    h.SetUp(true);
    h.RacersWithBibs();
    QVERIFY(h.OpenRace());
    h.ClickTab(5);
    QVERIFY(h.PageShown(4));
    h.ClickTabButton("tmsMAN");
    QVERIFY(h.PageShown(6));
    QCOMPARE(h.Tabs()->Button("ManRN2")->text(), QString("INPUT RUN &2 TIMES"));
    h.ClickTabButton("ManRN2");
    QVERIFY(h.dialogs.WasAsked("MUST CREATE A RUN 2 START LIST"));
    QVERIFY(h.PageShown(6));
    h.ClickTabButton("ManEXT");
    QVERIFY(h.PageShown(4));
    QVERIFY(h.EveryTabOnPageOne());
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuRunsTest)
#include "frmMenuRunsTest.moc"
