// The multi-select racer list: Enter ticks and unticks like Space; Exit tells whether
// anything was ticked.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "common/StringTable.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerState.h"
#include "racers/frmPickMany.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

// Each test loads the list from a two-record racer file written by init(). Ticks belong to the
// window object and outlast hiding it, while PickManyEmpty is worked out again at each Exit.
class PickManyWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir_.folder();
    racefile::RaceName = "SL1";
    std::string bytes;
    for (const char* name : {"ZULU Zed", "ALPHA Al"}) {
      racefile::RacerRecord r;
      r.SetText(1, name);
      r.SetText(2, "1");
      bytes += r.Bytes();
    }
    testsupport::WriteFileBytes(dir_.file("SL1.RCR"), bytes);
  }
  void cleanup() { testsupport::ResetAllState(); }

  // The card numbers at the end of the lines stand one under the other: a fixed font of
  // 8 points, whatever font the window gives its other controls.
  void linesAreInTheFixedFont() {
    // The font is checked in both languages, with a new window for each, because LangIndex is set
    // before the window is built.
    for (int language : {0, 1}) {  // English, French
      common::LangIndex = language;
      racers::frmPickMany window;
      QVERIFY(window.Load());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      const QFont font = window.List1()->font();
      QVERIFY(QFontInfo(font).fixedPitch());
      QCOMPARE(qRound(font.pointSizeF()), 8);
      const QFontMetrics metrics(font);
      // Equal widths for the widest and narrowest letters prove the fixed pitch on the metrics
      // themselves, beyond what the font reports about itself.
      QCOMPARE(metrics.horizontalAdvance("WWWW"), metrics.horizontalAdvance("iiii"));
      // A picture of the window is saved only when this environment variable names a folder;
      // otherwise the step is skipped.
      if (const QString folder = qEnvironmentVariable("TRIV_UI_SHOTS"); !folder.isEmpty())
        window.grab().save(folder + "/pick-racers-" + QString::number(language) + ".png");
    }
    // The language is a global, so it is put back to English for whatever runs next.
    common::LangIndex = 0;
  }

  void enterTogglesLikeSpace() {
    racers::frmPickMany window;
    QVERIFY(window.Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = window.List1();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().startsWith("ALPHA Al"));
    // Every line needs the same length for its end columns to line up in the fixed font.
    QCOMPARE(list->item(0)->text().size(), 47);
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    // Qt has separate codes for the main Return key and the keypad's Enter, and both must toggle.
    // The three key presses here tick, untick and tick again.
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    window.Command1()->click();
    QVERIFY(!racers::PickManyEmpty);
    QCOMPARE(window.TickedLines().size(), size_t(1));

    // The window is shown again without a second Load(), so the list items and their ticks are the
    // ones from before.
    window.show();
    QVERIFY(!racers::PickManyEmpty);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);  // the ticks stay
    // Row 1 is still current, so Return removes the only tick and the next Exit has to report an
    // empty choice.
    QTest::keyClick(list, Qt::Key_Return);
    window.Command1()->click();
    QVERIFY(racers::PickManyEmpty);
  }

 private:
  testsupport::TempDir dir_;
  testsupport::ScriptedDialogs dialogs_;
};

QTEST_MAIN(PickManyWindowTest)
#include "frmPickManyTest.moc"
