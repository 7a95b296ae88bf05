// The description window of a comma-separated run-time file: its designed controls, three
// column numbers taken, empty and zero columns refused, Escape cancelling.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "results/CsvLoad.h"
#include "results/frmCSVDesc.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

// Checks the window that asks which columns of a CSV file hold the bib, the time and the status.
// The first test builds the window itself; the others install it and open it through
// ShowCsvDescription, which blocks while the window is up. Their typing therefore goes into a
// WhenModal callback set beforehand, and the outcome is read afterwards from DialogCancelled and
// the three Field strings.
class CsvDescWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void showsTheDesignedControls() {
    results::frmCSVDesc window;
    QCOMPARE(window.windowTitle(), QString("CSV File Description"));
    QVERIFY(window.lblWarn()->text().startsWith("WARNING: Loading Run Times"));
    QCOMPARE(window.lblDesc(2)->text(), QString("Racer's Bib Number"));
    QCOMPARE(window.lblDesc(4)->text(), QString("Racer's Run Status"));
    QCOMPARE(window.cmdOkay()->text(), QString("&Okay"));
    QCOMPARE(window.cmdCancel()->text(), QString("&Cancel"));
    QVERIFY(window.lblWarn()->font().bold());
    QVERIFY(window.lblDesc(5)->font().bold());
    // 15 twips to the pixel at design scale.
    QCOMPARE(window.lblWarn()->geometry(), QRect(8, 8, 297, 89));
    // From the left edge, 200 pixels are 3000 twips.
    QCOMPARE(window.txtAns(1)->geometry(), QRect(200, 170, 65, 20));
    QCOMPARE(window.cmdCancel()->geometry(), QRect(224, 296, 81, 33));
  }

  void takesThreeColumns() {
    testsupport::ScriptedDialogs dialogs;
    results::frmCSVDesc::Install();
    WhenModal<results::frmCSVDesc>([&dialogs](results::frmCSVDesc* w) {
      // Two zeros are refused like a single one, so the check is not on the exact text "0".
      QTest::keyClicks(w->txtAns(0), "00");
      QTest::keyClicks(w->txtAns(1), "2");
      // Just the letter is dropped: the box keeps "3", which FieldStat holds at the end.
      QTest::keyClicks(w->txtAns(2), "x3");  // a letter is refused
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
      QVERIFY(dialogs.WasAsked("Can Not be '0'"));
      QVERIFY(w->isVisible());
      // The refused Okay left the window open with its other boxes as typed, so only this one is
      // entered again.
      w->txtAns(0)->clear();
      QTest::keyClicks(w->txtAns(0), "1");
      QTest::keyClick(w->txtAns(0), Qt::Key_Return);
      // Return moves to the next box and does not press Okay.
      QCOMPARE(QApplication::focusWidget(), w->txtAns(1));
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    results::ShowCsvDescription();
    QVERIFY(!results::DialogCancelled);
    QCOMPARE(QString::fromStdString(results::FieldBib), QString("1"));
    QCOMPARE(QString::fromStdString(results::FieldTime), QString("2"));
    QCOMPARE(QString::fromStdString(results::FieldStat), QString("3"));
  }

  void escapeCancels() {
    results::frmCSVDesc::Install();
    WhenModal<results::frmCSVDesc>([](results::frmCSVDesc* w) {
      QTest::keyClicks(w->txtAns(0), "1");
      QTest::keyClick(w->txtAns(0), Qt::Key_Escape);
      // The key pressed in a text box reaches the window and closes it at once.
      QVERIFY(!w->isVisible());
    });
    results::ShowCsvDescription();
    QVERIFY(results::DialogCancelled);
  }

  // Qt Test runs the test below once for each row added here.
  void everyWayToCancelIsCancel_data() { AddCancelWays(); }
  void everyWayToCancelIsCancel() {
    QFETCH(QString, way);
    results::frmCSVDesc::Install();
    // Stays false if the callback never runs, which fails the test.
    bool hidden = false;
    WhenModal<results::frmCSVDesc>([&](results::frmCSVDesc* w) {
      QTest::keyClicks(w->txtAns(0), "1");
      CancelBy(way, w, w->findChild<QPushButton*>("cmdCancel"));
      hidden = !w->isVisible();
    });
    results::ShowCsvDescription();
    QVERIFY(hidden);
    QVERIFY(results::DialogCancelled);
  }
};

QTEST_MAIN(CsvDescWindowTest)
#include "frmCSVDescTest.moc"
