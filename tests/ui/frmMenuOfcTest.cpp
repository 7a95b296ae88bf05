// The official results menu on screen: opened from the report menu with its captions and
// the items the start lists allow, a print button reaching the official results command,
// the exit back to the report menu, and the same from the official results page of the
// Reports tab, whose exit puts every tab on its first page.
#include <QLabel>

#include "MenuWindowHarness.h"

using shell::MenuForm;

class MenuOfcTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheReportMenuAndReturns() {
    h.SetUp(false);
    h.Write("RN1", "LIST\r\n");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command6", MenuForm::frmMenuOfc));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRpt));
    auto* ofc = h.Frame(MenuForm::frmMenuOfc);
    QCOMPARE(ofc->findChild<QLabel*>("lblTitle")->text(), QString("Official Results Menu"));
    QCOMPARE(ofc->OwnMenu()->title(), QString("&Official Results Menu"));
    QCOMPARE(ofc->Item("mnuSubRtn")->text(), QString("&Return to &Report Menu"));
    QCOMPARE(ofc->Button("Command2")->text(), QString("PRINT A &2 RUN RACE"));
    QVERIFY(!ofc->Button("Command2")->isEnabled());  // no run-2 list
    QVERIFY(ofc->Button("Command3")->isEnabled());
    QVERIFY(!h.dialogs.WasAsked("Must Generate Run 1"));
    // Without jury data the command refuses and the window stays.
    h.Click(ofc->Button("Command3"));
    QVERIFY(h.dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuOfc));
    h.Click(h.Frame(MenuForm::frmMenuOfc)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuOfc));
  }

  void theOfficialResultsPageRunsTheSameCommands() {
    h.SetUp(true);
    h.Write("RN1", "LIST\r\n");
    h.Write("RN2", "LIST\r\n");
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptOFC");
    QVERIFY(h.PageShown(15));
    QCOMPARE(h.Tabs()->Title(15)->text(), QString("Official Results Menu"));
    QVERIFY(h.Tabs()->Button("Ofc2RN")->isEnabled());
    h.ClickTabButton("Ofc2RN");
    QVERIFY(h.dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    QVERIFY(h.PageShown(15));
    h.ClickTabButton("OfcEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuOfcTest)
#include "frmMenuOfcTest.moc"
