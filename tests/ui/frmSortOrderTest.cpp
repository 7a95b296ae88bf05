// The sort order window through the program's dialog host: the key buttons of the race's
// SRT file, placing keys, switching directions, the refusal of an incomplete order and the
// file OK writes.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "common/frmQueryBox.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/QtOptionDialogs.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortOrder.h"
#include "reports/frmSortOrder.h"
#include "session/CalcState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using reports::frmSortOrder;

// Drives the sort order window as a user would. Each test writes an SRT file, arms a handler for
// the modal window and then calls ShowSortOrder, which returns only when the window has closed.
// The outcome is read back from results::RptCancel and from the file, so both the window and what
// it stores are checked.
class SortOrderTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    host_.Install();
    reports::InstallOptionDialogs();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    racefile::FisRules = true;
  }
  void cleanup() { testsupport::ResetAllState(); }

  void placesKeysAndWritesTheirOrder() {
    // The keys N and C bring up order buttons 1 and 2 while 3 and 4 stay hidden; the directions
    // start empty.
    reports::WriteSortOptions("NC", "");
    QString refusal;
    // Armed before ShowSortOrder, since nothing after that call runs until the window closes.
    WhenModal<frmSortOrder>([&](frmSortOrder* w) {
      QCOMPARE(w->windowTitle(), QString("Sort Setup"));
      QVERIFY(!w->cmdOrder(1)->isHidden() && !w->cmdOrder(2)->isHidden());
      QVERIFY(w->cmdOrder(3)->isHidden() && w->cmdOrder(4)->isHidden());
      QCOMPARE(w->cmdOrder(1)->text(), QString("&NAT"));
      for (int p = 1; p <= 5; ++p) QVERIFY(w->cmdSort(p)->isHidden());
      // C is placed first and N second, against the order in the file, so the saved keys must
      // change from NC to CN.
      QTest::mouseClick(w->cmdOrder(2), Qt::LeftButton);
      QCOMPARE(w->lblOrder(1)->text(), QString("CLB"));
      QVERIFY(!w->cmdSort(1)->isHidden());
      QCOMPARE(w->cmdSort(1)->text(), QString("&Ascending"));
      // OK before N is placed: text 1155, and the window stays.
      WhenModal<common::frmQueryBox>(
          [&](common::frmQueryBox* box) { refusal = box->PromptLabel()->text(); });
      // The query box is modal inside this click, so its handler has to be waiting already. The
      // text is kept in refusal and checked after the window is gone.
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
      QVERIFY(w->isVisible());
      QTest::mouseClick(w->cmdOrder(1), Qt::LeftButton);
      // Place 2 now holds N. One click turns it from ascending to descending, which gives A,D in
      // the file.
      QTest::mouseClick(w->cmdSort(2), Qt::LeftButton);
      QCOMPARE(w->cmdSort(2)->text(), QString("&Descending"));
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowSortOrder();
    QVERIFY(refusal.contains("Must Set Field Order of ALL Fields"));
    QVERIFY(!results::RptCancel);
    std::string directions;
    QCOMPARE(QString::fromStdString(reports::ReadSortOptions(directions)), QString("CN"));
    QCOMPARE(QString::fromStdString(directions), QString("A,D"));
  }

  void redoAndCancel_data() { AddCancelWays(); }
  void redoAndCancel() {
    QFETCH(QString, way);
    reports::WriteSortOptions("B", "");
    bool hidden = false;
    WhenModal<frmSortOrder>([&](frmSortOrder* w) {
      QTest::mouseClick(w->cmdOrder(5), Qt::LeftButton);
      // Redo must clear the place just filled: its direction button hides and its label empties.
      QTest::mouseClick(w->cmdRedo(), Qt::LeftButton);
      QVERIFY(w->cmdSort(1)->isHidden());
      QCOMPARE(w->lblOrder(1)->text(), QString());
      CancelBy(way, w, w->cmdCancel());
      hidden = !w->isVisible();
    });
    reports::ShowSortOrder();
    QVERIFY(hidden);
    QVERIFY(results::RptCancel);
    std::string directions;
    // Cancelling leaves the file as it was written above.
    QCOMPARE(QString::fromStdString(reports::ReadSortOptions(directions)), QString("B"));
  }

 private:
  common::QtDialogHost host_;
  testsupport::TempDir dir_;
};

QTEST_MAIN(SortOrderTest)
#include "frmSortOrderTest.moc"
