// The report menu on screen: opened from the main menu with its captions by race kind, the
// competitor report reached by its button, the exit back to the main menu, and the same
// command from the Reports tab; a league race's official results, the league team report,
// in both looks.
#include <QLabel>
#include <filesystem>

#include "LeagueMenuRace.h"
#include "MenuWindowHarness.h"
#include "league/League.h"
#include "platform/Settings.h"

using shell::MenuForm;

// Drives the report menu through real clicks in two looks: SetUp(false) gives separate menu
// windows, SetUp(true) the tabbed pages. The tests share one harness, so each begins with SetUp,
// prepares race data and only then opens the race, since captions depend on its kind. Dialog
// answers are scripted before the click that needs them. Checks then read the widgets, the stored
// settings, the dialogs asked and the files written.
class MenuRptTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  // Qt Test runs this after each test function, also when a failed QVERIFY has returned from it
  // early, so the next SetUp starts from a closed window.
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    auto* rpt = h.Frame(MenuForm::frmMenuRpt);
    QCOMPARE(rpt->windowTitle(), QString("Report Menu"));
    QCOMPARE(rpt->OwnMenu()->title(), QString("&Report Menu"));
    QCOMPARE(rpt->Button("Command1")->text(), QString("&COMPETITOR REPORT"));
    QCOMPARE(rpt->Button("Command3")->text(), QString("RUN &1 START LIST"));
    QCOMPARE(rpt->Button("Command4")->text(), QString("RUN &2 START LIST"));
    QCOMPARE(rpt->Button("Command5")->text(), QString("RESULTS (&UN-OFFICIAL) No Race Points"));
    QCOMPARE(rpt->Button("Command6")->text(), QString("&OFFICIAL RESULTS REPORT"));
    QVERIFY(!rpt->Button("Command9")->isVisible());  // the ladder: ski cross only
    // The name is passed as the failure message, since the loop's line alone would not tell which
    // button was disabled.
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                             "Command7", "Command8"})
      QVERIFY2(rpt->Button(name)->isEnabled(), name);
    QVERIFY(h.window->ToolButton(2)->isVisible());
    QVERIFY(!h.window->ToolButton(3)->isVisible());

    // The competitor report stores its presets, then its options are cancelled.
    h.dialogs.Answer("frmOptRpt", "cmdCancel", 1);
    h.Click(rpt->Button("Command1"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    // Cancelling the options does not undo the preset, which is why it can be read back here.
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "OptRpt", "Options", ""),
             std::string("XNP"));
    // The frame is looked up again instead of reusing rpt, so the test does not rely on the old
    // widget outliving the command.
    h.Click(h.Frame(MenuForm::frmMenuRpt)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    // Window and open flag are checked separately: a menu waiting behind a viewer has no window
    // but keeps its flag, while a real exit clears both.
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuRpt));
    QVERIFY(!shell::MenuOpenFlags[MenuForm::frmMenuRpt]);
  }

  void aSpeedRaceShowsItsListCaptions() {
    h.SetUp(false);
    h.Header("D");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    auto* rpt = h.Frame(MenuForm::frmMenuRpt);
    QCOMPARE(rpt->Button("Command3")->text(), QString("START &LIST"));
    QCOMPARE(rpt->Button("Command4")->text(), QString("&TRAINING TIMES REPORT"));
    QCOMPARE(rpt->Item("mnuLst2")->text(), QString("&TRAINING TIMES REPORT"));
  }

  void theReportsTabRunsTheSameCommand() {
    h.SetUp(true);
    QVERIFY(h.OpenRace());
    // Tabs count from 1 and pages have their own numbers: tab 7 is strip index 6 and shows page 8.
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    QCOMPARE(h.Tabs()->Title(8)->text(), QString("Report Menu"));
    QCOMPARE(h.Tabs()->Button("RptUFC")->text(), QString("RESULTS (&UN-OFFICIAL) No Race Points"));
    h.dialogs.Answer("frmOptRpt", "cmdCancel", 1);
    h.ClickTabButton("RptLST");
    QVERIFY(h.PageShown(8));
    QCOMPARE(platform::GetSetting(common::kProgramTitle, "OptSrt", "SrtBy", ""),
             std::string("LST"));
  }

  // A team without racers: the league check's message, the menu kept and no report. A
  // valid league: the team report in the viewer, whose Exit brings the report menu back.
  void aLeagueRacesOfficialResultsShowTheTeamReport() {
    h.SetUp(false);
    uitest::WriteLeagueRace(h, true);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    auto* rpt = h.Frame(MenuForm::frmMenuRpt);
    QCOMPARE(rpt->Button("Command6")->text(), QString("LEAGUE &TEAM REPORT"));
    h.Click(rpt->Button("Command6"));
    QVERIFY2(h.dialogs.WasAsked("Team <Gold> does not have any racers."), h.Asked().c_str());
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    // The refusal comes before any report file is written.
    QVERIFY(!h.Exists("RGR"));

    // The valid league replaces the one in memory, so the second click succeeds without reopening
    // the race.
    QVERIFY(league::CurrentLeague().Unserialize(uitest::LeagueFileText(false)));
    h.Click(h.Frame(MenuForm::frmMenuRpt)->Button("Command6"));
    reports::frmViewer* viewer = uitest::Viewer(h);
    // A failed check returns here, before the null viewer would be dereferenced below.
    QVERIFY2(viewer, h.Asked().c_str());
    QCOMPARE(viewer->LoadedFile(), h.Path("RGR"));
    QVERIFY(h.WaitGone(MenuForm::frmMenuRpt));
    QVERIFY(testsupport::ReadFileBytes(h.Path("RGR")).find("TEAM 1 = Red Deer") !=
            std::string::npos);
    QTest::mouseClick(viewer->Command1(), Qt::LeftButton);
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
  }

  void theReportsTabShowsTheLeagueTeamReport() {
    h.SetUp(true);
    uitest::WriteLeagueRace(h, true);
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    QCOMPARE(h.Tabs()->Button("RptOFC")->text(), QString("LEAGUE &TEAM REPORT"));
    h.ClickTabButton("RptOFC");
    QVERIFY2(h.dialogs.WasAsked("Team <Gold> does not have any racers."), h.Asked().c_str());
    QVERIFY(h.PageShown(8));
    QVERIFY(!h.Exists("RGR"));

    QVERIFY(league::CurrentLeague().Unserialize(uitest::LeagueFileText(false)));
    h.ClickTabButton("RptOFC");
    reports::frmViewer* viewer = uitest::Viewer(h);
    QVERIFY2(viewer, h.Asked().c_str());
    QCOMPARE(viewer->LoadedFile(), h.Path("RGR"));
    QTest::mouseClick(viewer->Command1(), Qt::LeftButton);
    QVERIFY(h.PageShown(8));
    // Index 6 is tab 7, so the viewer's exit restores the tab as well as the page.
    QCOMPARE(h.Tabs()->TabStrip()->currentIndex(), 6);
  }

 private:
  uitest::MenuWindowHarness h;
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MenuRptTest)
#include "frmMenuRptTest.moc"
