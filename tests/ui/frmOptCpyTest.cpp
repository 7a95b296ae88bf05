/*
 * Drives the two option windows, one for copying a race and one for updating it, by clicking their
 * controls and then reading the racefile globals they leave behind. Okay in the copy window turns
 * the ticked parts into questions; confirmed parts set a flag and a one-letter option, while a
 * refusal clears both flags. The update window asks nothing and stores Y or N for each box.
 * Questions are answered by ScriptedDialogs, whose answers must be in place before the click that
 * raises them. Since the results are globals, the state is reset before each test.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "CancelWays.h"
#include "common/StringTable.h"
#include "racefile/CopyOptions.h"
#include "racefile/RaceDialogs.h"
#include "racefile/frmOptCpy.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

class OptCpyTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once, before any window is built, so that the tests work in a temporary home folder.
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() { testsupport::ResetAllState(); }

  void showsTheDesignedControls() {
    racefile::frmOptCpy window;
    QCOMPARE(window.windowTitle(), QString("Copy Options"));
    QCOMPARE(window.CopyHdr()->text(), QString("Copy Race Header Information"));
    QCOMPARE(window.HdrOpt1()->text(),
             QString("Include Titles, Jury, Technical, Course and Weather Data"));
    QCOMPARE(window.HdrOpt2()->text(), QString("Exclude (Blank) Fore Runner and Weather Data"));
    QCOMPARE(window.CopyRcr()->text(), QString("Copy Racer Information"));
    QCOMPARE(window.RcrOpt(3)->text(), QString("Exclude (Blank) Racer Run Times -- BUT NOT Bibs"));
    QCOMPARE(window.RcrOpt(4)->text(),
             QString("Exclude (Blank) Racer Run Times and Start Order - BUT NOT BIBS."));
    QCOMPARE(window.cmdOkay()->text(), QString("Okay"));
    QCOMPARE(window.cmdCancel()->text(), QString("&Cancel"));
    // Both parts start ticked with their first option chosen, so Okay on an untouched window asks
    // about both.
    QVERIFY(window.CopyHdr()->isChecked());
    QVERIFY(window.CopyRcr()->isChecked());
    QVERIFY(window.HdrOpt1()->isChecked());
    QVERIFY(window.RcrOpt(1)->isChecked());
    // Places in twips, 15 to a pixel; the options stand inside their frames.
    QCOMPARE(window.cmdOkay()->geometry(), QRect(330, 368, 81, 33));
    QCOMPARE(window.Frame2()->geometry(), QRect(8, 180, 487, 136));
    QCOMPARE(window.RcrOpt(4)->parentWidget(), static_cast<QWidget*>(window.Frame2()));
    // The place counts from the frame's corner, not the window's: 24, 96 inside a frame at 8, 180
    // comes to 32, 276 in the frame's own parent.
    QCOMPARE(window.RcrOpt(4)->geometry(), QRect(24, 96, 449, 33));
    // Choosing one racer option clears the others.
    window.RcrOpt(2)->setChecked(true);
    QVERIFY(!window.RcrOpt(1)->isChecked());
    // The header options form a group of their own, so a choice among the racer options leaves
    // them alone.
    QVERIFY(window.HdrOpt1()->isChecked());
  }

  void okayWithNothingTickedClosesWithoutQuestion() {
    testsupport::ScriptedDialogs dialogs;
    // Starts true, so the false below shows that the old value was cleared and not just never set.
    racefile::CopyHeaderData = true;
    racefile::frmOptCpy window;
    window.CopyHdr()->setChecked(false);
    window.CopyRcr()->setChecked(false);
    window.show();
    QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // 1 is QDialog::Accepted: with nothing to copy the window still closes as an Okay, not as a
    // Cancel.
    QCOMPARE(window.result(), 1);
    QVERIFY(!racefile::CopyHeaderData);
    QVERIFY(!racefile::CopyRacerData);
    QVERIFY(dialogs.Prompts().empty());
  }

  void confirmedChoicesSetTheOptions() {
    testsupport::ScriptedDialogs dialogs;
    // An answer is tied to part of the question's text. Naming Exclude here ties it to the
    // question for the second header option, so a wrong option would not match.
    dialogs.Answer("Copy Race Header Information, Exclude", "1");
    dialogs.Answer("Copy Racer Information, Exclude (Blank) Racer Run Times -- BUT NOT Bibs", "1");
    racefile::frmOptCpy window;
    window.HdrOpt2()->setChecked(true);
    window.RcrOpt(3)->setChecked(true);
    window.show();
    QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(racefile::CopyHeaderData);
    // The second header option is stored as Y, and the third racer option below as O.
    QCOMPARE(QString::fromStdString(racefile::HeaderCopyOption), QString("Y"));
    QVERIFY(racefile::CopyRacerData);
    QCOMPARE(QString::fromStdString(racefile::RacerCopyOption), QString("O"));
  }

  // Refusing the second question also undoes the header copy that was already confirmed: the
  // choices are taken together or not at all.
  void decliningTheRacerCopyClearsBothAndAsksToLeave() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("Copy Race Header Information, ", "1");
    dialogs.Answer("Copy Racer Information, ", "0");
    // The count of 1 uses this answer up after one question; the two answers above have no count
    // and serve both clicks on Okay.
    dialogs.Answer("Exit - Copy Options", "0", 1);  // stay the first time
    racefile::frmOptCpy window;
    window.show();
    QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    QVERIFY(window.isVisible());
    // The flags are already down while the window stays open, so leaving later needs no further
    // clearing.
    QVERIFY(!racefile::CopyHeaderData);
    QVERIFY(!racefile::CopyRacerData);
    dialogs.Answer("Exit - Copy Options", "1");
    QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!racefile::CopyHeaderData);
    QVERIFY(!racefile::CopyRacerData);
  }

  // Qt Test runs cancelAndEscape once for each row added here, with init before each row.
  void cancelAndEscape_data() { AddCancelWays(); }
  void cancelAndEscape() {
    QFETCH(QString, way);
    racefile::frmOptCpy window;
    // Set after the window is built, so that only the cancelling can have cleared them.
    racefile::CopyHeaderData = racefile::CopyRacerData = true;
    window.show();
    CancelBy(way, &window, window.cmdCancel());
    QVERIFY(!window.isVisible());
    QVERIFY(!racefile::CopyHeaderData);
    QVERIFY(!racefile::CopyRacerData);
  }

  void updateOptionsCancel_data() { AddCancelWays(); }
  void updateOptionsCancel() {
    QFETCH(QString, way);
    racefile::frmOptUpd window;
    window.show();
    CancelBy(way, &window, window.cmdCancel());
    QVERIFY(!window.isVisible());
    // Cancelling is reported through this flag, which a caller has to read before it uses the jury
    // and forerunner options.
    QVERIFY(racefile::UpdateOptionsCancelled);
  }

  void openingARaceShowsItModally() {
    testsupport::ScriptedDialogs dialogs;
    // Copy R begins both the header and the racer question; only the racer one comes up here, as
    // the header box is cleared.
    dialogs.Answer("Copy R", "1");
    racefile::frmOptCpy::Install();
    // ShowCopyOptionsDialog does not return until the window closes, so the clicks are queued
    // first and run inside the window's own event loop.
    QTimer::singleShot(0, [] {
      auto* window = qobject_cast<racefile::frmOptCpy*>(QApplication::activeModalWidget());
      QVERIFY(window);
      window->CopyHdr()->setChecked(false);
      window->RcrOpt(4)->setChecked(true);
      QTest::mouseClick(window->cmdOkay(), Qt::LeftButton);
    });
    racefile::ShowCopyOptionsDialog();
    QVERIFY(!racefile::CopyHeaderData);
    QVERIFY(racefile::CopyRacerData);
    // The fourth racer option is stored as S.
    QCOMPARE(QString::fromStdString(racefile::RacerCopyOption), QString("S"));
  }

  void frenchCaptions() {
    common::LangIndex = 1;
    racefile::frmOptCpy window;
    QCOMPARE(window.windowTitle(), QString("Options de copie"));
    QCOMPARE(window.CopyRcr()->text(), QString("Copier les coureurs"));
  }

  // Three windows in turn: Okay with nothing ticked stores N, Okay with both ticked stores Y, and
  // Cancel leaves that Y in place.
  void updateOptions() {
    {
      racefile::frmOptUpd window;
      QCOMPARE(window.windowTitle(), QString("Update Options"));
      QCOMPARE(window.chkJry()->text(), QString("Check here to blank Jury Information"));
      QVERIFY(!window.chkJry()->isChecked());
      window.show();
      QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
      QCOMPARE(QString::fromStdString(racefile::BlankJuryOption), QString("N"));
      QCOMPARE(QString::fromStdString(racefile::BlankForerunnerOption), QString("N"));
      QVERIFY(!racefile::UpdateOptionsCancelled);
    }
    {
      racefile::frmOptUpd window;
      window.chkJry()->setChecked(true);
      window.chkFor()->setChecked(true);
      window.show();
      QTest::mouseClick(window.cmdOkay(), Qt::LeftButton);
    }
    // The language is set before the window is built, because the caption is read straight after
    // construction.
    common::LangIndex = 1;
    racefile::frmOptUpd window;
    QCOMPARE(window.cmdCancel()->text(), QString("Cancel"));  // the same in every language
    window.show();
    QTest::mouseClick(window.cmdCancel(), Qt::LeftButton);
    // Still Y from the second window: Cancel raises its flag but does not touch the stored
    // options.
    QCOMPARE(QString::fromStdString(racefile::BlankJuryOption), QString("Y"));
    QCOMPARE(QString::fromStdString(racefile::BlankForerunnerOption), QString("Y"));
    QVERIFY(racefile::UpdateOptionsCancelled);
  }
};

QTEST_MAIN(OptCpyTest)
#include "frmOptCpyTest.moc"
