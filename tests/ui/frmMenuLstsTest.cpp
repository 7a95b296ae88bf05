// The run-1 / run-2 start-list menu of a speed race run in two runs on screen: opened from
// the speed start-list menu, its captions, the exit back to the report menu (not the speed
// start-list menu), the run-1 list written by its button, and the same from the two-run
// page of the Reports tab, whose exit puts every tab on its first page.
#include <QLabel>
#include <QMenu>

#include "MenuWindowHarness.h"
#include "common/FileTests.h"
#include "racefile/HeaderFile.h"

using shell::MenuForm;

class MenuLstsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheSpeedListsMenuAndReturnsToTheReportMenu() {
    h.SetUp(false);
    h.RacersWithBibs();
    h.Header("D", "NAT");
    h.Jury("1234");
    h.Forerunners();
    QVERIFY(h.OpenRace());
    racefile::TwoRunSpeedRace = true;
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command3", MenuForm::frmMenuLstd));
    QVERIFY(h.ClickTo(MenuForm::frmMenuLstd, "Command3", MenuForm::frmMenuLsts));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuLstd));
    auto* lsts = h.Frame(MenuForm::frmMenuLsts);
    QCOMPARE(lsts->findChild<QLabel*>("lblTitle")->text(), QString("Print Start Lists Menu"));
    QCOMPARE(lsts->Button("Command2")->text(), QString("RUN &1 START LIST"));
    QCOMPARE(lsts->Button("Command3")->text(), QString("RUN &2 START LIST"));
    QCOMPARE(lsts->Item("mnuSubRtn")->text(), QString("&Return to &Report Menu"));
    // No design placeholder of the return menus is ever on view.
    for (QMenu* menu : lsts->findChildren<QMenu*>())
      for (const QString& placeholder : {"Main", "Sub", "SubMenu", "MainRtn", "SubRtn"}) {
        QVERIFY2(menu->title() != placeholder, qPrintable(placeholder));
        for (QAction* item : menu->actions())
          QVERIFY2(item->text() != placeholder, qPrintable(placeholder));
      }
    h.Click(lsts->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuLsts));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuLstd));

    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command3", MenuForm::frmMenuLstd));
    QVERIFY(h.ClickTo(MenuForm::frmMenuLstd, "Command3", MenuForm::frmMenuLsts));
    h.dialogs.Answer("frmOptRpt", "cmdOkay", 1);
    h.dialogs.Answer("frmOptSrt", "cmdOkay", 1);
    h.Click(h.Frame(MenuForm::frmMenuLsts)->Button("Command2"));
    QCOMPARE(h.viewed.size(), size_t{1});
    QVERIFY(testsupport::ReadFileBytes(h.Path("RN1")).find("1ST RUN") != std::string::npos);
  }

  void theTwoRunPageRunsTheSameCommands() {
    h.SetUp(true);
    h.RacersWithBibs();
    h.Header("D", "NAT");
    h.Jury("1234");
    h.Forerunners();
    QVERIFY(h.OpenRace());
    racefile::TwoRunSpeedRace = true;
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptLS1");
    QVERIFY(h.PageShown(10));
    h.ClickTabButton("DhsLST");
    QVERIFY(h.PageShown(11));
    QCOMPARE(h.Tabs()->Button("D2rRN2")->text(), QString("RUN &2 START LIST"));
    h.ClickTabButton("D2rEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());

    h.ClickTabButton("RptLS1");
    h.ClickTabButton("DhsLST");
    QVERIFY(h.PageShown(11));
    h.dialogs.Answer("frmOptRpt", "cmdOkay", 1);
    h.dialogs.Answer("frmOptSrt", "cmdOkay", 1);
    h.ClickTabButton("D2rRN1");
    QCOMPARE(h.viewed.size(), size_t{1});
    QVERIFY(testsupport::ReadFileBytes(h.Path("RN1")).find("1ST RUN") != std::string::npos);
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuLstsTest)
#include "frmMenuLstsTest.moc"
