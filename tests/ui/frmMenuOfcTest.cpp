// The official results menu on screen: opened from the report menu with its captions and
// the items the start lists allow, a print button reaching the official results command,
// the exit back to the report menu, and the same from the official results page of the
// Reports tab, whose exit puts every tab on its first page. A ski cross race calculated
// with the ski cross button prints its official results in either look.
#include <QLabel>

#include "MenuWindowHarness.h"
#include "common/LineFiles.h"
#include "common/TextHelpers.h"
#include "racefile/RacerRecord.h"

using shell::MenuForm;

namespace {

// A men's ski cross race with a ladder of 8 and three racers: the seeding DNF holds
// the first ladder place. The answers for its calculation and official results.
void SkiCrossRace(uitest::MenuWindowHarness& h) {
  std::string header = openfix::HeaderFile("SX", "M", "FIS");
  header.replace(585, 3, "M08");
  h.Write("HDR", header);
  struct Row {
    const char *name, *status;
    float run1, run2;
    const char *seed, *seeding, *ladderBib, *ladderRank;
  } rows[] = {{"ALPHA Adam", "   ", 50.1f, 51.1f, "700.00", "1", "1", "2"},
              {"BRAVO Ben", "DNF", 0, 0, "690.00", "3", "3", "1"},
              {"CHARLIE Carl", "   ", 50.3f, 51.3f, "680.00", "2", "2", "3"}};
  std::string bytes;
  int bib = 0;
  for (const Row& row : rows) {
    openfix::Racer r;
    r.name = row.name;
    r.bib = r.start1 = std::to_string(++bib);
    r.card = std::to_string(1234560 + bib);
    r.statuses = std::string(row.status) + "   ";
    r.run1 = row.run1;
    r.run2 = row.run2;
    r.total = 0;
    racefile::RacerRecord rec;
    rec.SetBytes(openfix::CurrentRecord(r));
    rec.SetText(4, row.seed);
    rec.SetText(23, row.seeding);
    rec.SetText(42, row.ladderBib);
    rec.SetText(44, row.ladderRank);
    bytes += rec.Bytes();
  }
  h.Write("RCR", bytes);
  h.Jury("1234");
  h.Weather();
  h.Forerunners();
  h.Write("RN1", "LIST\r\n");
  h.Write("RN2", "LIST\r\n");
  for (const char* form : {"frmOptRpt", "frmOptSrt", "frmSortOrder"})
    h.dialogs.Answer(form, "cmdOkay");
  h.dialogs.Answer("Calculate the Points based on", "2");
  h.dialogs.Answer("Points will be Calculated", "0");
  h.dialogs.Answer("Award no points beyond", "1");
  h.dialogs.Answer("List Used for RACER Seed Points", "1234");
}

// The official results' data file: the racer of each line by last name, rank and total.
std::vector<std::string> Ranked(const uitest::MenuWindowHarness& h) {
  std::vector<std::string> ranked;
  for (const std::string& line : common::SplitLines(testsupport::ReadFileBytes(h.Path("SD6")))) {
    const std::vector<std::string> f = common::SplitAt(line, ';');
    if (f.size() > 12) ranked.push_back(f[3] + " " + f[7] + " " + f[12]);
  }
  return ranked;
}

}  // namespace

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

  void aSkiCrossRaceCalculatesAndPrintsOfficialResultsInTheClassicLook() {
    h.SetUp(false);
    SkiCrossRace(h);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(5, MenuForm::frmMenuClc));
    QVERIFY(h.Frame(MenuForm::frmMenuClc)->Button("Command4")->isEnabled());
    h.Click(h.Frame(MenuForm::frmMenuClc)->Button("Command4"));
    QVERIFY2(QTest::qWaitFor([this] { return !h.viewed.empty(); }, 10000), h.Asked().c_str());
    QCOMPARE(QString::fromStdString(h.viewed.back()), QString::fromStdString(h.Path("CLC")));
    // The viewer's Exit brings the calculation menu back.
    reports::ViewerReturnHook("CLC", true);
    QVERIFY(h.WaitShown(MenuForm::frmMenuClc));
    h.Click(h.Frame(MenuForm::frmMenuClc)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(h.OpenFromMain(6, MenuForm::frmMenuRpt));
    QVERIFY(h.ClickTo(MenuForm::frmMenuRpt, "Command6", MenuForm::frmMenuOfc));
    h.Click(h.Frame(MenuForm::frmMenuOfc)->Button("Command2"));
    QVERIFY2(QTest::qWaitFor([this] { return h.viewed.size() == 2; }, 10000), h.Asked().c_str());
    QCOMPARE(QString::fromStdString(h.viewed.back()), QString::fromStdString(h.Path("OFC")));
    const std::vector<std::string> ranked = Ranked(h);
    QCOMPARE(ranked.size(), size_t{3});
    QCOMPARE(QString::fromStdString(ranked[0]), QString("1 BRAVO 0.00"));
    QVERIFY(ranked[1].rfind("2 ALPHA", 0) == 0);
    QVERIFY(ranked[2].rfind("3 CHARLIE", 0) == 0);
  }

  void aSkiCrossRaceCalculatesAndPrintsOfficialResultsInTheTabLook() {
    h.SetUp(true);
    SkiCrossRace(h);
    QVERIFY(h.OpenRace());
    h.ClickTab(6);
    QVERIFY(h.PageShown(7));
    QVERIFY(h.Tabs()->Button("ClcSX")->isVisible());
    h.ClickTabButton("ClcSX");
    QVERIFY2(QTest::qWaitFor([this] { return !h.viewed.empty(); }, 10000), h.Asked().c_str());
    QCOMPARE(QString::fromStdString(h.viewed.back()), QString::fromStdString(h.Path("CLC")));
    reports::ViewerReturnHook("CLC", true);
    h.ClickTab(7);
    QVERIFY(h.PageShown(8));
    h.ClickTabButton("RptOFC");
    QVERIFY(h.PageShown(15));
    h.ClickTabButton("Ofc2RN");
    QVERIFY2(QTest::qWaitFor([this] { return h.viewed.size() == 2; }, 10000), h.Asked().c_str());
    QCOMPARE(QString::fromStdString(h.viewed.back()), QString::fromStdString(h.Path("OFC")));
    const std::vector<std::string> ranked = Ranked(h);
    QCOMPARE(ranked.size(), size_t{3});
    QCOMPARE(QString::fromStdString(ranked[0]), QString("1 BRAVO 0.00"));
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuOfcTest)
#include "frmMenuOfcTest.moc"
