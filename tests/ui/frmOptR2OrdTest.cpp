// The second-run start order window through the program's dialog host: its captions and
// opening choice, the choice stored by OK, and Cancel in the run-2 start-list command,
// which deletes the old run-2 list and returns to the menu.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/ViewerState.h"
#include "startorder/Run2Order.h"
#include "startorder/StartList2.h"
#include "startorder/frmOptR2Ord.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using startorder::frmOptR2Ord;

// Run2OrderChoice carries the outcome of the window: the number of the selected option after Okay,
// or -1 after Cancel. Normal order is 0, so a caller must test for -1 and not for zero.
class OptR2OrdTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    // The host and the start-list dialogs are installed again after every reset, before a test
    // opens the window through ShowOptionDialog.
    host_.Install();
    startorder::InstallStartListDialogs();
    racefile::RaceLevel = "NAT";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void okayStoresTheSelectedOrder() {
    WhenModal<frmOptR2Ord>([](frmOptR2Ord* w) {
      QCOMPARE(w->windowTitle(), QString("Second Run Start Order"));
      QCOMPARE(w->optOrder(0)->text(), QString("Normal Run 2 Start Order"));
      QVERIFY(w->optOrder(0)->isChecked());
      QVERIFY(!w->optOrder(1)->isChecked() && !w->optOrder(2)->isChecked());
      QCOMPARE(w->cmdOkay()->text(), QString("&Okay"));
      // The click lands on the indicator at the left edge, which takes it whatever the caption's
      // length.
      QTest::mouseClick(w->optOrder(2), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
      QVERIFY(w->optOrder(2)->isChecked() && !w->optOrder(0)->isChecked());
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    startorder::Run2OrderDialog dialog;
    reports::ShowOptionDialog(dialog);
    QCOMPARE(startorder::Run2OrderChoice, 2);
  }

  void enterTakesTheChoiceOrPressesTheFocusedButton() {
    // Enter on a choice is Okay.
    WhenModal<frmOptR2Ord>([](frmOptR2Ord* w) {
      // The focus starts on the selected order, so Enter straight after opening would accept the
      // normal order.
      QVERIFY(w->optOrder(0)->hasFocus());
      QTest::mouseClick(w->optOrder(1), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
      // The key goes to the option itself; Okay is neither clicked nor focused.
      QTest::keyClick(w->optOrder(1), Qt::Key_Return);
    });
    startorder::Run2OrderDialog first;
    reports::ShowOptionDialog(first);
    QCOMPARE(startorder::Run2OrderChoice, 1);
    // Enter on the focused Cancel is Cancel.
    WhenModal<frmOptR2Ord>([](frmOptR2Ord* w) {
      w->cmdCancel()->setFocus();
      QTest::keyClick(w->cmdCancel(), Qt::Key_Return);
    });
    // The choice still holds 1 from the first dialog, so the -1 below must come from this one.
    startorder::Run2OrderDialog second;
    reports::ShowOptionDialog(second);
    QCOMPARE(startorder::Run2OrderChoice, -1);
  }

  // Escape and a window close are Cancel.
  void everyWayToCancelIsCancel_data() { AddCancelWays(); }
  void everyWayToCancelIsCancel() {
    QFETCH(QString, way);
    bool hidden = false;
    WhenModal<frmOptR2Ord>([&](frmOptR2Ord* w) {
      // Another order is selected before cancelling, to show that the selection is dropped and not
      // stored as 2.
      QTest::mouseClick(w->optOrder(2), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
      CancelBy(way, w, w->cmdCancel());
      hidden = !w->isVisible();
    });
    startorder::Run2OrderDialog dialog;
    reports::ShowOptionDialog(dialog);
    QVERIFY(hidden);
    QCOMPARE(startorder::Run2OrderChoice, -1);
  }

  void cancelInTheRunTwoCommandDeletesTheRunTwoList() {
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    const std::string rn2 = dir_.file("SL1.RN2");
    // The old list has to exist beforehand, or its absence at the end would prove nothing.
    testsupport::WriteFileBytes(rn2, "an old run-2 list");
    // The run-1 list printed every column: the column window is not shown.
    testsupport::WriteFileBytes(dir_.file("SL1.INC"), "NCDGBZ\r\n");
    bool backInMenu = false, viewed = false;
    // Stands in for the report viewer and only notes that it was called. It refers to this test's
    // locals, so it must not be called once the test has returned.
    reports::ShowReportViewer = [&] { viewed = true; };
    WhenModal<frmOptR2Ord>([](frmOptR2Ord* w) {
      QTest::mouseClick(w->optOrder(1), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
      QTest::mouseClick(w->cmdCancel(), Qt::LeftButton);
    });
    // The second argument is called when the command goes back to the menu. The command opens the
    // order window itself, so the Cancel above is given while this call is running.
    startorder::StartList2Report(nullptr, [&] { backInMenu = true; });
    QCOMPARE(startorder::Run2OrderChoice, -1);
    QVERIFY(!std::filesystem::exists(rn2));
    QVERIFY(backInMenu);
    // A cancelled command must not go on to show a report.
    QVERIFY(!viewed);
  }

 private:
  common::QtDialogHost host_;
  testsupport::TempDir dir_;
};

QTEST_MAIN(OptR2OrdTest)
#include "frmOptR2OrdTest.moc"
