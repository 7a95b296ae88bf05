// The special reports menu on screen: opened from the report menu with its captions, the
// exit back to the report menu, the results-board listing written by its button, and the
// same from the special reports page of the Reports tab, whose exit puts every tab on
// page 1.
#include <QLabel>

#include "MenuWindowHarness.h"

using shell::MenuForm;

class MenuSpcTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheReportMenuAndReturns() {
    h.SetUp(false);
    h.RacersWithBibs();
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command2", MenuForm::frmMenuSpc));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRpt));
    auto* spc = h.Frame(MenuForm::frmMenuSpc);
    QCOMPARE(spc->findChild<QLabel*>("lblTitle")->text(), QString("Special Reports Menu"));
    QCOMPARE(spc->OwnMenu()->title(), QString("&Special Reports Menu"));
    QCOMPARE(spc->Button("Command6")->text(), QString("START MINUS FINISH RANKING"));
    for (const char* name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command8"})
      QVERIFY2(spc->Button(name)->isEnabled(), name);
    h.Click(spc->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuSpc));

    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command2", MenuForm::frmMenuSpc));
    h.Click(h.Frame(MenuForm::frmMenuSpc)->Button("Command5"));
    QVERIFY2(h.viewed == std::vector<std::string>{h.Path("BRD")}, h.Asked().c_str());
    QVERIFY(h.WaitGone(MenuForm::frmMenuSpc));
    QVERIFY2(shell::MenuOpenFlags[MenuForm::frmMenuSpc], "the viewer comes back to it");
  }

  void theSpecialReportsPageRunsTheSameCommands() {
    h.SetUp(true);
    h.RacersWithBibs();
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptSPC");
    QVERIFY(h.PageShown(9));
    h.ClickTabButton("SpcEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());
    h.ClickTabButton("RptSPC");
    QVERIFY(h.PageShown(9));
    h.ClickTabButton("SpcRBL");
    QCOMPARE(h.viewed, std::vector<std::string>{h.Path("BRD")});
    QVERIFY(h.Exists("BRD"));
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuSpcTest)
#include "frmMenuSpcTest.moc"
