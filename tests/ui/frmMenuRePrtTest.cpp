// The reprint menu on screen: opened from the report menu with the entries the race's
// files allow (an empty file too), the exit back to the report menu clearing its entry, a
// reprint shown in the viewer, and the same from the reprint page of the Reports tab,
// whose exit puts every tab on page 1; a league race's team report (RGR) reprinted in both
// looks.
#include <QLabel>

#include "LeagueMenuRace.h"
#include "MenuWindowHarness.h"

using shell::MenuForm;

// Each test picks the look with SetUp, false for the separate menu windows and true for the tabs,
// then writes the race's files, opens the race and walks to the reprint entries through the report
// menu. The entries are checked against the files written beforehand, and MenuOpenFlags is
// followed beside the windows because the flag can outlast the window it belongs to.
class MenuRePrtTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  // Qt Test runs this after each test, also when a failed QVERIFY has returned early, so the
  // shared harness starts every test torn down.
  void cleanup() { h.TearDown(); }

  void opensFromTheReportMenuAndReturns() {
    h.SetUp(false);
    // Zero bytes on purpose: the entry has to depend on the file being there, not on its content.
    h.Write("LST", "");
    h.Write("TRN", "TRAINING\r\n");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command7", MenuForm::frmMenuRePrt));
    auto* prt = h.Frame(MenuForm::frmMenuRePrt);
    QCOMPARE(prt->findChild<QLabel*>("lblTitle")->text(), QString("Re-Print Reports Menu"));
    QCOMPARE(prt->OwnMenu()->title(), QString("&Re-Print Reports Menu"));
    QCOMPARE(prt->Button("Command9")->text(), QString("&PENALTY CALCULATION REPORT"));
    for (const char* name : {"Command1", "Command7", "Command8"})
      QVERIFY2(prt->Button(name)->isEnabled(), name);
    QVERIFY(prt->Item("mnuLst")->isEnabled());
    // No file was written for these entries, so they must be off. The name passed as message tells
    // which button of the loop failed.
    for (const char* name : {"Command2", "Command5", "Command9", "Command10", "Command11"})
      QVERIFY2(!prt->Button(name)->isEnabled(), name);
    QVERIFY(!prt->Item("mnuOfc")->isEnabled());
    QVERIFY(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
    h.Click(prt->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRePrt));
    QVERIFY(!shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);

    // The exit has removed the window, so the menu is opened anew and its frame fetched again; prt
    // must not be used past that point.
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command7", MenuForm::frmMenuRePrt));
    h.Click(h.Frame(MenuForm::frmMenuRePrt)->Button("Command1"));
    // Comparing the whole list also proves that nothing else was viewed, the exit included.
    QCOMPARE(h.viewed, std::vector<std::string>{h.Path("LST")});
    QVERIFY(h.WaitGone(MenuForm::frmMenuRePrt));
    // Unlike the exit, a reprint takes the window away but leaves the flag set.
    QVERIFY(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  }

  void theReprintPageRunsTheSameCommands() {
    h.SetUp(true);
    h.Write("LST", "");
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    // Tab and page numbers differ: tab 7 shows page 8, RptPRT leads on to page 18, and RprEXT goes
    // back to 8.
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptPRT");
    QVERIFY(h.PageShown(18));
    QCOMPARE(h.Tabs()->Title(18)->text(), QString("RePrint Reports"));
    QVERIFY(h.Tabs()->Button("RprLST")->isEnabled());
    QVERIFY(!h.Tabs()->Button("RprTRN")->isEnabled());
    h.ClickTabButton("RprEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());
    QVERIFY(!shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
    h.ClickTabButton("RptPRT");
    QVERIFY(h.PageShown(18));
    h.ClickTabButton("RprLST");
    QCOMPARE(h.viewed, std::vector<std::string>{h.Path("LST")});
  }

  // The official results entry follows the RGR file alone in a league race; the viewer's
  // Exit brings the reprint menu back.
  void aLeagueRaceReprintsItsTeamReport() {
    h.SetUp(false);
    uitest::WriteLeagueRace(h, false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command7", MenuForm::frmMenuRePrt));
    auto* prt = h.Frame(MenuForm::frmMenuRePrt);
    QCOMPARE(prt->Button("Command11")->text(), QString("LEAGUE &TEAM REPORT"));
    QVERIFY(!prt->Button("Command11")->isEnabled());
    h.Click(prt->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));

    // Written while the reprint menu is closed, so the reopened menu has to notice the new file
    // without the race being opened again.
    h.Write("RGR", "LEAGUE TEAM REPORT\r\n");
    QVERIFY(!h.Exists("OFC"));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command7", MenuForm::frmMenuRePrt));
    prt = h.Frame(MenuForm::frmMenuRePrt);
    QVERIFY(prt->Button("Command11")->isEnabled());
    h.Click(prt->Button("Command11"));
    // The check after this stops the test on a null viewer, before it is dereferenced.
    reports::frmViewer* viewer = uitest::Viewer(h);
    QVERIFY2(viewer, h.Asked().c_str());
    QCOMPARE(viewer->LoadedFile(), h.Path("RGR"));
    QTest::mouseClick(viewer->Command1(), Qt::LeftButton);
    QVERIFY(h.WaitShown(MenuForm::frmMenuRePrt));
  }

  void theReprintPageReprintsTheTeamReport() {
    h.SetUp(true);
    uitest::WriteLeagueRace(h, false);
    h.Write("RGR", "LEAGUE TEAM REPORT\r\n");
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptPRT");
    QVERIFY(h.PageShown(18));
    QCOMPARE(h.Tabs()->Button("RprOFC")->text(), QString("LEAGUE &TEAM REPORT"));
    h.ClickTabButton("RprOFC");
    reports::frmViewer* viewer = uitest::Viewer(h);
    QVERIFY2(viewer, h.Asked().c_str());
    QCOMPARE(viewer->LoadedFile(), h.Path("RGR"));
    QTest::mouseClick(viewer->Command1(), Qt::LeftButton);
    QVERIFY(h.PageShown(18));
    // Coming back from the viewer keeps the flag, whereas RprEXT clears it.
    QVERIFY(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuRePrtTest)
#include "frmMenuRePrtTest.moc"
