// The start-list menu of a speed race on screen: opened from the report menu's start-list
// button with its captions, the exit back to the report menu, the training start list
// written by its button, and the same from the start-list page of the Reports tab, whose
// exit puts every tab on its first page.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "common/FileTests.h"

using shell::MenuForm;

class MenuLstdTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheReportMenuAndReturns() {
    h.SetUp(false);
    h.RacersWithBibs();
    h.Header("D", "NAT");
    h.Jury("1234");
    h.Forerunners();
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command3", MenuForm::frmMenuLstd));
    auto* lstd = h.Frame(MenuForm::frmMenuLstd);
    QCOMPARE(lstd->findChild<QLabel*>("lblTitle")->text(), QString("Print Start Lists Menu"));
    QCOMPARE(lstd->OwnMenu()->title(), QString("&Print Start Lists Menu"));
    QCOMPARE(lstd->Button("Command2")->text(), QString("&TRAINING START LIST"));
    QCOMPARE(lstd->Button("Command3")->text(), QString("RACE &START LIST"));
    QVERIFY(lstd->Button("Command2")->isEnabled());
    QVERIFY(lstd->Button("Command3")->isEnabled());
    QVERIFY(h.window->ToolButton(4)->isVisible());
    h.Click(lstd->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuLstd));

    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command3", MenuForm::frmMenuLstd));
    h.dialogs.Answer("frmOptRpt", "cmdOkay", 1);
    h.dialogs.Answer("frmOptSrt", "cmdOkay", 1);
    h.Click(h.Frame(MenuForm::frmMenuLstd)->Button("Command2"));
    QVERIFY2(h.viewed.size() == 1 &&
                 testsupport::ReadFileBytes(h.Path("RN1")).find("TRAINING START LIST") !=
                     std::string::npos,
             h.Asked().c_str());
  }

  void theStartListPageRunsTheSameCommands() {
    h.SetUp(true);
    h.RacersWithBibs();
    h.Header("SG", "NAT");
    h.Jury("1234");
    h.Forerunners();
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    QCOMPARE(h.Tabs()->Button("RptLS1")->text(), QString("START &LIST"));
    h.ClickTabButton("RptLS1");
    QVERIFY(h.PageShown(10));
    QCOMPARE(h.Tabs()->Title(10)->text(), QString("Print Start Lists Menu"));
    h.ClickTabButton("DhsEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());

    h.ClickTabButton("RptLS1");
    QVERIFY(h.PageShown(10));
    h.dialogs.Answer("frmOptRpt", "cmdOkay", 1);
    h.dialogs.Answer("frmOptSrt", "cmdOkay", 1);
    h.ClickTabButton("DhsTRN");
    QCOMPARE(h.viewed.size(), size_t{1});
    QVERIFY(h.Exists("RN1"));
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuLstdTest)
#include "frmMenuLstdTest.moc"
