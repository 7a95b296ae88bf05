// The training / official times menu of a speed race on screen: opened from the run times
// menu of a downhill with its captions, training run-2 times reaching the entry form
// without a run-2 list, the exit back to the run times menu, and the same from the
// training page of the Times tab, whose exit puts every tab on page 1.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "session/EntryModes.h"

using shell::MenuForm;

class MenuRunDTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheRunTimesMenuAndReturns() {
    h.SetUp(false);
    h.RacersWithBibs();
    h.Header("D");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(4, MenuForm::frmMenuTms));
    QVERIFY(h.ClickTo(MenuForm::frmMenuTms, "Command4", MenuForm::frmMenuRunD));
    auto* rund = h.Frame(MenuForm::frmMenuRunD);
    QCOMPARE(rund->findChild<QLabel*>("lblTitle")->text(), QString("Input Run Times Menu"));
    QCOMPARE(rund->Button("Command2")->text(), QString("INPUT TRAINING &1 RUN TIMES"));
    QCOMPARE(rund->Button("Command4")->text(), QString("INPUT &OFFICIAL RACE TIMES"));
    for (const char* name : {"Command2", "Command3", "Command4", "Command8"})
      QVERIFY2(rund->Button(name)->isEnabled(), name);
    QCOMPARE(h.window->ToolButton(3)->toolTip(), QString("Run Times Menu"));
    h.Click(rund->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuTms));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRunD));

    QVERIFY(h.ClickTo(MenuForm::frmMenuTms, "Command4", MenuForm::frmMenuRunD));
    h.Click(h.Frame(MenuForm::frmMenuRunD)->Button("Command3"));
    QVERIFY2(h.entryShows == 1, h.Asked().c_str());
    QCOMPARE(entry::RunNumber, 2);
    QVERIFY(entry::TrainingRun2Mode);
    QVERIFY(!h.dialogs.WasAsked("MUST CREATE A RUN 2 START LIST"));
  }

  void theTrainingPageRunsTheSameCommands() {
    h.SetUp(true);
    h.RacersWithBibs();
    h.Header("SG");
    QVERIFY(h.OpenRace());
    h.ClickTab(5);
    h.ClickTabButton("tmsMAN");
    QVERIFY(h.PageShown(5));
    QCOMPARE(h.Tabs()->Title(5)->text(), QString("Input Run Times Menu"));
    h.ClickTabButton("RdhTr1");
    QVERIFY(h.dialogs.WasAsked("MUST CREATE A RUN 1 START LIST"));
    QVERIFY(h.PageShown(5));
    h.ClickTabButton("RdhExt");
    QVERIFY(h.PageShown(4));
    QVERIFY(h.EveryTabOnPageOne());
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuRunDTest)
#include "frmMenuRunDTest.moc"
