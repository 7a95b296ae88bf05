// The draw menu on screen: opened from the main menu with its captions, the exit back to
// the main menu, a manual command reaching the entry form on its mode, and the same from
// the Draw tab.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "entry/EntryModes.h"
#include "racers/RacerState.h"

using shell::MenuForm;

class MenuDrwTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(3, MenuForm::frmMenuDrw));
    auto* drw = h.Frame(MenuForm::frmMenuDrw);
    QCOMPARE(drw->windowTitle(), QString("Draw Menu"));
    QCOMPARE(drw->OwnMenu()->title(), QString("&Draw Menu"));
    QCOMPARE(drw->Button("Command2")->text(), QString("&AUTOMATICALLY ASSIGN START POSITIONS"));
    QCOMPARE(drw->Button("Command5")->text(), QString("&CHANGE START POSITION"));
    for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command8"})
      QVERIFY2(drw->Button(name)->isEnabled(), name);
    h.Click(drw->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuDrw));

    QVERIFY(h.OpenFromMain(3, MenuForm::frmMenuDrw));
    h.dialogs.Answer("Sort Pick List", "1", 1);
    h.Click(h.Frame(MenuForm::frmMenuDrw)->Button("Command3"));
    QCOMPARE(h.entryShows, 1);
    QVERIFY(entry::BibEntryMode);
    QVERIFY(racers::PickListByName);
    QCOMPARE(entry::RecType, std::string("RCR"));
    QVERIFY(h.WaitGone(MenuForm::frmMenuDrw));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuDrw));
  }

  void theDrawTabRunsTheSameCommands() {
    h.SetUp(true);
    QVERIFY(h.OpenRace());
    h.ClickTab(4);
    QVERIFY(h.PageShown(3));
    QCOMPARE(h.Tabs()->Title(3)->text(), QString("Draw Menu"));
    QCOMPARE(h.Tabs()->Button("drwINS")->text(), QString("&INSERT LATE ENTRIES"));
    h.dialogs.Answer("Sort Pick List", "2", 1);
    h.ClickTabButton("drwINS");
    QCOMPARE(h.entryShows, 1);
    QVERIFY(entry::LateEntryMode);
    QVERIFY(!racers::PickListByName);
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuDrwTest)
#include "frmMenuDrwTest.moc"
