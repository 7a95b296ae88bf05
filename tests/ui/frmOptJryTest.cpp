/*
 * Checks that the jury options window opens with the saved settings and that Okay writes them both
 * to the racefile globals and back to the settings. It is tried directly and through ShowModal,
 * where the clicks are queued beforehand because the call blocks until the window closes.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/JuryFile.h"
#include "racefile/frmOptJry.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

class OptJryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() { testsupport::ResetAllState(); }

  void showsTheSettingsAndSavesOnOkay() {
    // Has to be saved before the window is built, which reads it. OptMeas is left unset, so the
    // feet box opens clear.
    platform::SaveSetting("Trivenko", "OptJry", "OptTD", "YES");
    racefile::frmOptJry window;
    QCOMPARE(window.windowTitle(), QString("Jury Options"));
    QCOMPARE(window.chkTD()->text(), QString("Add Line for TD Candidate"));
    QCOMPARE(window.chkMeas()->text(), QString("Enter Measurements in Feet"));
    QCOMPARE(window.Command1()->text(), QString("&Okay"));
    QVERIFY(window.chkTD()->isChecked());
    QVERIFY(!window.chkMeas()->isChecked());

    // Both boxes are turned round, so each value checked below differs from what the window opened
    // with.
    window.chkTD()->setChecked(false);
    window.chkMeas()->setChecked(true);
    QTest::mouseClick(window.Command1(), Qt::LeftButton);
    QVERIFY(!racefile::TdCandidateLine);
    // The unit is kept as the mark itself, a single quote for feet or m for metres, and saved in
    // that form; the TD box is saved as YES or NO.
    QCOMPARE(QString::fromStdString(racefile::LengthUnit), QString("'"));
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptJry", "OptTD")),
             QString("NO"));
    QCOMPARE(QString::fromStdString(platform::GetSetting("Trivenko", "OptJry", "OptMeas")),
             QString("'"));
  }

  void modalWindowClosesOnlyThroughOkay() {
    QTimer::singleShot(0, [] {
      auto* window = qobject_cast<racefile::frmOptJry*>(QApplication::activeModalWidget());
      QVERIFY(window);
      QTest::keyClick(window, Qt::Key_Escape);  // no control box: Escape does nothing
      QVERIFY(window->isVisible());
      window->chkTD()->setChecked(true);
      QTest::mouseClick(window->Command1(), Qt::LeftButton);
    });
    racefile::frmOptJry::ShowModal();
    QVERIFY(racefile::TdCandidateLine);
    // The feet box was never touched, so Okay stores metres.
    QCOMPARE(QString::fromStdString(racefile::LengthUnit), QString("m"));
  }

  void frenchCaptions() {
    common::LangIndex = 1;
    racefile::frmOptJry window;
    QCOMPARE(window.windowTitle(), QString("Options du jury"));
    QCOMPARE(window.chkMeas()->text(), QString("Entrer les mesures en pieds"));
  }
};

QTEST_MAIN(OptJryTest)
#include "frmOptJryTest.moc"
