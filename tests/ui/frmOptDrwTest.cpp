// The draw-card points window through the program's dialog host: the preselection and
// locks of the race's own discipline, the first-discipline click rule, the refusal when
// the race's discipline is missing, and DP1 and DP2 after OK and Cancel.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "CancelWays.h"
#include "ModalHelpers.h"
#include "common/QtDialogHost.h"
#include "common/StringTable.h"
#include "common/frmQueryBox.h"
#include "racefile/HeaderFile.h"
#include "reports/DrawCardOption.h"
#include "reports/QtOptionDialogs.h"
#include "reports/frmOptDrw.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

using reports::frmOptDrw;

namespace {

// A click on the box or option itself: only its indicator and caption take clicks, and a
// short caption ends before the middle of the widget.
void Tick(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

}  // namespace

class OptDrwTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    host_.Install();
    reports::InstallOptionDialogs();
    racefile::RaceLevel = "NAT";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void giantSlalomChoosesSlalomAndItsOwn() {
    reports::DP1 = "GS";
    QString refusal;
    WhenModal<frmOptDrw>([&](frmOptDrw* w) {
      QCOMPARE(w->windowTitle(), QString("Include Points"));
      QVERIFY(w->OptDisc(3)->isChecked() && w->OptDisc(10)->isChecked());
      QVERIFY(!w->OptDisc(13)->isEnabled());
      QCOMPARE(w->OptDisc(10)->text(), QString("No Second Discipline"));
      QCOMPARE(w->OptDisc(5)->text(), QString("SC"));
      Tick(w->OptDisc(2));
      QVERIFY(w->OptDisc(2)->isChecked() && !w->OptDisc(3)->isChecked());
      QVERIFY(w->OptDisc(13)->isEnabled() && !w->OptDisc(12)->isEnabled());
      WhenModal<common::frmQueryBox>(
          [&](common::frmQueryBox* box) { refusal = box->PromptLabel()->text(); });
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);  // GS is in neither
      QVERIFY(w->isVisible());
      Tick(w->OptDisc(13));
      QVERIFY(w->OptDisc(13)->isChecked() && !w->OptDisc(10)->isChecked());
      QTest::mouseClick(w->cmdOkay(), Qt::LeftButton);
    });
    reports::ShowDrawCardOption();
    QVERIFY(refusal.contains("The Discipline of this file must be included"));
    QCOMPARE(QString::fromStdString(reports::DP1), QString("SL"));
    QCOMPARE(QString::fromStdString(reports::DP2), QString("GS"));
  }

  void internationalKinderKombiOnlyCancels_data() { AddCancelWays(); }
  void internationalKinderKombiOnlyCancels() {
    QFETCH(QString, way);
    racefile::RaceLevel = "FIS";
    reports::DP1 = "KK";
    bool hidden = false;
    WhenModal<frmOptDrw>([&](frmOptDrw* w) {
      QVERIFY(!w->OptDisc(6)->isEnabled() && !w->OptDisc(16)->isEnabled());
      for (int k = 1; k <= 6; ++k) QVERIFY(!w->OptDisc(k)->isChecked());
      CancelBy(way, w, w->cmdCancel());
      hidden = !w->isVisible();
    });
    reports::ShowDrawCardOption();
    QVERIFY(hidden);
    QCOMPARE(QString::fromStdString(reports::DP1), QString());
    QCOMPARE(QString::fromStdString(reports::DP2), QString());
  }

  void frenchCaptionsButAnEnglishTitle() {
    common::LangIndex = 1;
    reports::DP1 = "AC";
    reports::DrawCardDialog dialog;
    frmOptDrw window(dialog);
    QCOMPARE(window.windowTitle(), QString("Include Points"));
    QCOMPARE(window.OptDisc(10)->text(), QString("Pas de deuxième discipline"));
    QCOMPARE(window.OptDisc(15)->text(), QString("AC"));
    QCOMPARE(window.cmdCancel()->text(), QString("&Annuler"));
  }

 private:
  common::QtDialogHost host_;
  testsupport::TempDir dir_;
};

QTEST_MAIN(OptDrwTest)
#include "frmOptDrwTest.moc"
