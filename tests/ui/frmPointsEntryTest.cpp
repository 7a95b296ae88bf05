// The seed-points window: Enter formats and moves on, Exit limits values by race level, a
// FIS race has no Kinder Kombi box, every caption reads whole, and Enter works the tick.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racers/RacerState.h"
#include "racers/frmPointsEntry.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

class PointsEntryWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    racefile::RaceLevel = "NAT";
    racefile::RaceDiscipline = "SL";
    racefile::cFLD[1][1] = "SMITH John";
    racefile::cFLD[28][1] = "12.50";
  }
  void cleanup() { testsupport::ResetAllState(); }

  void exitLimitsASuperGValueAndKeepsTheWindowOpen() {
    racers::frmPointsEntry window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.Box(2)->text(), QString("12.50"));
    QVERIFY(window.Box(7)->isVisible());
    window.Box(1)->setFocus();
    QTest::keyClick(window.Box(1), Qt::Key_Return);
    QCOMPARE(window.Box(1)->text(), QString("999.00"));  // empty in a NAT race
    QVERIFY(window.Box(2)->hasFocus());
    window.Box(4)->setFocus();
    QTest::keyClicks(window.Box(4), "1200");
    QVERIFY(racers::RecordChanged);
    window.Command1()->click();
    QCOMPARE(window.Box(4)->text(), QString("999.00"));
    QVERIFY(window.isVisible());
    QVERIFY(window.Box(4)->hasFocus());
    window.Command1()->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(racefile::cFLD[30][1], std::string("999.00"));
    QVERIFY(racers::SkipNextFocus);
  }

  void aFisRaceHasNoKinderKombiAndTheTickTurnsTheWindowOff() {
    racefile::RaceLevel = "FIS";
    racers::frmPointsEntry window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.Box(7)->isVisible());
    window.Box(8)->setFocus();
    QTest::keyClick(window.Box(8), Qt::Key_Return);
    QVERIFY(window.Command1()->hasFocus());
    window.Check1()->click();
    QVERIFY(!shell::PointsEntryWanted);
    dialogs_.Answer("Discipline Seed Points Entry - Turned Off", "1");
    window.Command1()->click();
    QVERIFY(!window.isVisible());
    QVERIFY(!shell::PointsEntryWanted);
  }

  void captionsReadWholeAndEnterWorksTheTick() {
    racefile::RaceDiscipline = "SL";  // both combined events named in one caption
    racers::frmPointsEntry window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.Label(5)->text().contains(" / "));
    for (int box = 1; box <= 7; ++box) {
      QLabel* label = window.Label(box);
      if (label->wordWrap())
        QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->height(),
                 qPrintable(label->text()));
      else
        QVERIFY2(
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(label->text()));
    }
    QLabel* tick = window.Label1();
    QVERIFY(tick->text().startsWith("Do Not Request"));
    QVERIFY(tick->heightForWidth(tick->contentsRect().width()) <= tick->height());
    QVERIFY(window.rect().contains(window.Command1()->geometry()));
    window.Check1()->setFocus();
    QTest::keyClick(window.Check1(), Qt::Key_Return);
    QVERIFY(window.Check1()->isChecked());
    QVERIFY(!shell::PointsEntryWanted);
    QTest::keyClick(window.Check1(), Qt::Key_Return);
    QVERIFY(shell::PointsEntryWanted);
  }

  // The entry form's save key pressed out of habit in the seed points window (Alt+S, Alt+E in
  // French) and any other Alt or Ctrl key type nothing into the points; the window's own
  // hot key (Alt+X, Alt+Q in French) leaves it with the points typed and stored.
  void altAndCtrlKeysTypeNothingAndTheExitHotKeyStoresTheTyping() {
    struct Case {
      int language;
      Qt::Key exitKey;
    };
    for (const Case c : {Case{0, Qt::Key_X}, Case{1, Qt::Key_Q}}) {
      common::LangIndex = c.language;
      racefile::cFLD[27][1] = "99.27";
      racers::frmPointsEntry window;
      window.show();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      QLineEdit* downhill = window.Box(1);
      QTRY_VERIFY(downhill->hasFocus());
      QCOMPARE(downhill->text(), QString("99.27"));
      downhill->end(false);
      for (const Qt::Key key : {Qt::Key_S, Qt::Key_E, Qt::Key_A, Qt::Key_5, Qt::Key_Period})
        for (const Qt::KeyboardModifiers held :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::AltModifier | Qt::ControlModifier, Qt::AltModifier | Qt::ShiftModifier})
          QTest::keyClick(downhill, key, held);
      QCOMPARE(downhill->text(), QString("99.27"));
      // The racer's slalom points typed and left at once by the window's hot key.
      window.Box(2)->setFocus();
      window.Box(2)->selectAll();
      QTest::keyClicks(window.Box(2), "45.5");
      QTest::keyClick(window.Box(2), c.exitKey, Qt::AltModifier);
      QTRY_VERIFY(!window.isVisible());
      QCOMPARE(racefile::cFLD[27][1], std::string("99.27"));
      QCOMPARE(racefile::cFLD[28][1], std::string("45.5"));
    }
    common::LangIndex = 0;
  }

 private:
  testsupport::ScriptedDialogs dialogs_;
};

QTEST_MAIN(PointsEntryWindowTest)
#include "frmPointsEntryTest.moc"
