// The unofficial results menu on screen: opened from the report menu after the title
// question with the title it sets, a print button reaching the unofficial results run,
// the exit back to the report menu (unofficial mode ended), and the same from the
// unofficial results page of the Reports tab, whose exit puts every tab on its first page;
// a ski cross race's qualification round from both.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"

using shell::MenuForm;

class MenuUfcTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() { runs.clear(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheReportMenuAndReturns() {
    h.SetUp(false);
    Record();
    h.Weather();
    h.Write("RN1", "LIST\r\n");
    h.Write("RN2", "LIST\r\n");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    h.dialogs.Answer("Title This Report", "2", 1);
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command5", MenuForm::frmMenuUfc));
    QVERIFY(!h.Frame(MenuForm::frmMenuRpt)->isVisible());
    auto* ufc = h.Frame(MenuForm::frmMenuUfc);
    QCOMPARE(ufc->windowTitle(), QString("Un-Official Results Menu"));
    QCOMPARE(ufc->findChild<QLabel*>("lblTitle")->text(), QString("Un-Official Results Menu"));
    QCOMPARE(ufc->OwnMenu()->title(), QString("&Un-Official Results Menu"));
    QCOMPARE(ufc->Button("Command3")->text(), QString("PRINT A &1 RUN RACE"));
    QVERIFY(ufc->Button("Command2")->isEnabled());
    QVERIFY(ufc->Button("Command3")->isEnabled());
    h.Click(ufc->Button("Command2"));
    QCOMPARE(runs, std::vector<std::string>{"NN"});
    QVERIFY(h.WaitShown(MenuForm::frmMenuUfc));  // the run cancelled itself here
    h.Click(h.Frame(MenuForm::frmMenuUfc)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuRpt));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuUfc));
    QVERIFY(!results::UnofficialMode);
  }

  void theUnofficialResultsPageRunsTheSameCommands() {
    h.SetUp(true);
    Record();
    h.Weather();
    h.Write("RN1", "LIST\r\n");
    QVERIFY(h.OpenRace());
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.dialogs.Answer("Title This Report", "1", 1);
    h.ClickTabButton("RptUFC");
    QVERIFY(h.PageShown(12));
    QCOMPARE(h.Tabs()->Title(12)->text(), QString("Un-Official Results Menu"));
    QVERIFY(!h.Tabs()->Button("Ufc2RN")->isEnabled());
    h.ClickTabButton("Ufc1RN");
    QCOMPARE(runs, std::vector<std::string>{"NY"});
    QVERIFY(h.PageShown(12));
    h.ClickTabButton("UfcEXT");
    QVERIFY(h.PageShown(8));
    QVERIFY(h.EveryTabOnPageOne());
    QVERIFY(!results::UnofficialMode);
  }

  void aSkiCrossRaceRunsItsQualificationRoundFromTheReportMenu() {
    SkiCrossRace(false);
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command5", MenuForm::frmMenuUfc));
    auto* ufc = h.Frame(MenuForm::frmMenuUfc);
    QCOMPARE(ufc->windowTitle(), QString("Qualification Round Menu"));
    QVERIFY(ufc->Button("Command3")->isEnabled());
    h.Click(ufc->Button("Command3"));
    QCOMPARE(runs, std::vector<std::string>{"NY"});
    QVERIFY(results::UfcTotalReport);
  }

  void aSkiCrossRaceRunsItsQualificationRoundFromTheReportsTab() {
    SkiCrossRace(true);
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptUFC");
    QVERIFY(h.PageShown(12));
    QVERIFY(h.Tabs()->Button("Ufc1RN")->isEnabled());
    h.ClickTabButton("Ufc1RN");
    QCOMPARE(runs, std::vector<std::string>{"NY"});
  }

 private:
  // A ski cross race open in the look, its report basis answered "TOTAL" and confirmed.
  void SkiCrossRace(bool tabLook) {
    h.SetUp(tabLook);
    Record();
    h.Header("SX");
    h.Weather();
    h.Write("RN1", "LIST\r\n");
    h.dialogs.Answer("Please indicate which report", "2");
    h.dialogs.Answer("Warning: LADDER", "1");
    QVERIFY(h.OpenRace());
  }
  // The unofficial run recorded; it ends cancelled, so the menu comes back.
  void Record() {
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    results::RunUnofficialResults = [this](const std::string& kind, bool oneRun) {
      runs.push_back(kind + (oneRun ? "Y" : "N"));
      results::RptCancel = true;
    };
  }
  uitest::MenuWindowHarness h;
  std::vector<std::string> runs;
};

QTEST_MAIN(MenuUfcTest)
#include "frmMenuUfcTest.moc"
