// The FIS category window through the program's dialog host: its captions, "FIS"
// selected when it opens, the chosen code returned by Okay and the empty text by Cancel.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "output/XmlResults.h"
#include "output/frmOptFIS.h"
#include "reports/OptionDialogs.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using output::frmOptFIS;

// Each test registers its clicks with WhenModal first and then opens the dialog through the host,
// because the call that opens it returns only when the window has closed.
class OptFISTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    host_.Install();
    output::InstallOutputDialogs();
    // Starts with a code in place, so that both the change to JUN and the emptying by Cancel can
    // be seen.
    output::FisCategory = "FIS";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void okayReturnsTheChosenCategory() {
    WhenModal<frmOptFIS>([](frmOptFIS* w) {
      QCOMPARE(w->windowTitle(), QString(" Indicate the FIS Category "));
      QCOMPARE(w->frmDisc1()->title(), QString("Indicate the FIS Category"));
      // The empty first entry lines the codes up with the option numbers, which start at 1:
      // codes[3] is JUN, the text of OptDisc(3).
      const char* codes[] = {"", "YOG", "FIS", "JUN", "NJC", "NJR", "CIT", "UNI", "CORP"};
      for (int k = 1; k <= 8; ++k) QCOMPARE(w->OptDisc(k)->text(), QString(codes[k]));
      QVERIFY(w->OptDisc(2)->isChecked());
      QVERIFY(w->OptDisc(1)->x() < w->OptDisc(8)->x());  // left to right
      QCOMPARE(w->Command1()->text(), QString("&Okay"));
      // Clicks near the left edge, on the round indicator, since the middle of the widget may lie
      // beyond a short caption.
      QTest::mouseClick(w->OptDisc(3), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
      QVERIFY(w->OptDisc(3)->isChecked() && !w->OptDisc(2)->isChecked());
      QTest::mouseClick(w->Command1(), Qt::LeftButton);
    });
    output::FisCategoryDialog dialog;
    reports::ShowOptionDialog(dialog);
    QCOMPARE(output::FisCategory, std::string("JUN"));
  }

  void cancelEmptiesTheCategory_data() { AddCancelWays(); }
  void cancelEmptiesTheCategory() {
    QFETCH(QString, way);
    bool hidden = false;
    // Visibility is noted while the window is still at hand. As hidden starts false, the test also
    // fails if the window never came up.
    WhenModal<frmOptFIS>([&](frmOptFIS* w) {
      CancelBy(way, w, w->Command2());
      hidden = !w->isVisible();
    });
    output::FisCategoryDialog dialog;
    reports::ShowOptionDialog(dialog);
    QVERIFY(hidden);
    QVERIFY(output::FisCategory.empty());
  }

 private:
  common::QtDialogHost host_;
};

QTEST_MAIN(OptFISTest)
#include "frmOptFISTest.moc"
