// The output menu on screen: opened from the main menu with its captions by race level,
// the copy command reaching its run-1 list check and the XML command its jury check, the
// ski cross ladder hidden but for ski cross, where it starts the ladder output, the exit
// back to the main menu, and the same from the Outputs tab.
#include <QLabel>

#include "MenuWindowHarness.h"

using shell::MenuForm;

class MenuOutTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void cleanup() { h.TearDown(); }

  void opensFromTheMainMenuAndReturns() {
    h.SetUp(false);
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(7, MenuForm::frmMenuOut));
    auto* out = h.Frame(MenuForm::frmMenuOut);
    QCOMPARE(out->windowTitle(), QString("File Output Menu"));
    QCOMPARE(out->OwnMenu()->title(), QString("File &Output Menu"));
    QCOMPARE(out->Button("Command4")->text(), QString("OUTPUT &XML FILE FOR FIS"));
    QCOMPARE(out->Item("mnuFis")->text(), QString("OUTPUT National Points Race Upload File"));
    QCOMPARE(out->Button("Command3")->text(), QString("OUTPUT  RESULTS FOR &WEB SITES"));
    QVERIFY(!out->Button("Command6")->isVisible());
    QVERIFY(!out->Item("mnuLdr")->isVisible());
    QVERIFY(out->Button("Command2")->isEnabled());
    h.Click(out->Button("Command2"));
    QVERIFY(h.dialogs.WasAsked("MUST GENERATE RUN 1 START LIST FIRST"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuOut));
    QVERIFY(h.Frame(MenuForm::frmMenuOut)->Button("Command4")->isEnabled());
    h.Click(h.Frame(MenuForm::frmMenuOut)->Button("Command4"));
    QVERIFY(h.dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuOut));
    h.Click(h.Frame(MenuForm::frmMenuOut)->Button("Command8"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuMain));
    QVERIFY(!menus::MenuWindow(MenuForm::frmMenuOut));
  }

  void aNationalRaceCaptionsTheUploadFile() {
    h.SetUp(false);
    h.Header("S", "NAT");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(7, MenuForm::frmMenuOut));
    QCOMPARE(h.Frame(MenuForm::frmMenuOut)->Button("Command4")->text(),
             QString("OUTPUT National Points Race Upload File"));
  }

  void aSkiCrossRaceSendsItsLadder() {
    h.SetUp(false);
    h.Header("SX");
    QVERIFY(h.OpenRace());
    QVERIFY(h.OpenFromMain(7, MenuForm::frmMenuOut));
    auto* out = h.Frame(MenuForm::frmMenuOut);
    QVERIFY(out->Button("Command6")->isVisible());
    QVERIFY(out->Button("Command6")->isEnabled());
    QVERIFY(!out->Item("mnuLdr")->isVisible());
    // The ladder output starts: a race without ladder code is asked its size.
    h.Click(out->Button("Command6"));
    QVERIFY(h.dialogs.WasAsked("Indicate the Number of Competitors"));
    QVERIFY(h.WaitShown(MenuForm::frmMenuOut));
  }

  void theOutputsTabSendsTheLadder() {
    h.SetUp(true);
    h.Header("SX");
    QVERIFY(h.OpenRace());
    h.ClickTab(8);
    QVERIFY(h.PageShown(19));
    QVERIFY(h.Tabs()->Button("OutLdr")->isVisible());
    h.ClickTabButton("OutLdr");
    QVERIFY(h.dialogs.WasAsked("Indicate the Number of Competitors"));
    QVERIFY(h.PageShown(19));
  }

  void theOutputsTabRunsTheSameCommands() {
    h.SetUp(true);
    QVERIFY(h.OpenRace());
    h.ClickTab(8);
    QVERIFY(h.PageShown(19));
    QCOMPARE(h.Tabs()->Title(19)->text(), QString("File Output Menu"));
    QCOMPARE(h.Tabs()->Button("OutFLS")->text(), QString("OUTPUT &XML FILE FOR FIS"));
    h.ClickTabButton("OutKLV");
    QVERIFY(h.dialogs.WasAsked("MUST GENERATE RUN 1 START LIST FIRST"));
    QVERIFY(h.PageShown(19));
    h.ClickTabButton("OutCSV");  // the racers have no bibs yet: the racer check asks
    QVERIFY(h.dialogs.WasAsked("Bib numbers are missing"));
    QVERIFY(h.PageShown(19));
  }

 private:
  uitest::MenuWindowHarness h;
};

QTEST_MAIN(MenuOutTest)
#include "frmMenuOutTest.moc"
