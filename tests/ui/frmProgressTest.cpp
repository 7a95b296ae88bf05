// The progress window on a real window: its texts and bar, its fit to the main window, and
// nothing shown without a screen.
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Headless.h"
#include "common/Progress.h"
#include "common/QtDialogHost.h"
#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/frmProgress.h"
#include "support/ResetState.h"

using namespace common;

namespace {

// Counts the paints of the progress window's caption and bar as they reach the screen
// (the bar with the value it drew), and of one other widget.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* watched = nullptr) : watched_(watched) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  int caption = 0, bar = 0, other = 0;
  int barValue = -1;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (object == watched_) ++other;
    if (object->objectName() == "Label1" && qobject_cast<QLabel*>(object)) ++caption;
    if (auto* b = qobject_cast<QProgressBar*>(object); b && b->objectName() == "Prb") {
      ++bar;
      barValue = b->value();
    }
    return false;
  }

 private:
  QWidget* watched_;
};

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::ResetAllState();
    Headless = false;
    host_.Install();
  }
  void cleanup() { testsupport::ResetAllState(); }

  void progressWindowAdvancesAndCloses() {
    ShowProgress(0, 10, 1137, "SLMEN.HDR");
    QPointer<frmProgress> window = host_.ProgressWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Progress Bar"));
    QCOMPARE(window->Label1()->text(), QString("Writing File SLMEN.HDR"));
    QCOMPARE(window->Bar()->maximum(), 10);
    QCOMPARE(window->Bar()->value(), 0);
    for (int i = 0; i < 4; ++i) StepProgress();
    QCOMPARE(window->Bar()->value(), 4);
    ShowProgress(0, 3, 1480, "None");  // a second call resets the open window
    QCOMPARE(host_.ProgressWindow(), window.data());
    QCOMPARE(window->Label1()->text(), QString("Verifying All Racers have Times"));
    QCOMPARE(window->Bar()->value(), 0);
    UnloadProgress();
    QVERIFY(!window);
  }

  void progressIsFittedToTheMainWindowOnce() {
    // A main window of 18000 x 13500 twips: the window is 1.5 times as wide, 13500/8500
    // times as high, centred on it; its controls scale by 1.5 both ways (13500/9000).
    QWidget main;
    main.setObjectName("frmMain");
    main.setGeometry(100, 50, 1200, 900);
    QVERIFY(!IsFormVisible("frmMain"));  // loaded but hidden
    main.show();
    QVERIFY(IsFormVisible(" frmMain "));
    QVERIFY(!IsFormVisible("frmNotLoaded"));

    ShowProgress(0, 10, 1137, "X");
    frmProgress* window = host_.ProgressWindow();
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(501, 119));  // 7515 x 1786.8 twips
    QCOMPARE(window->pos(), QPoint(450, 440));  // left 6742.5, top 6606.6 twips
    QCOMPARE(window->Label1()->geometry(), QRect(84, 12, 348, 53));
    QCOMPARE(window->Bar()->geometry(), QRect(24, 87, 457, 25));
    QCOMPARE(window->Label1()->font().pointSize(), 12);  // 8.25 x 1.5, whole points
    QCOMPARE(window->Label1()->font().family(), QString("Liberation Sans"));

    // Shown again without being unloaded: not fitted a second time.
    window->hide();
    window->show();
    QCOMPARE(window->size(), QSize(501, 119));
    QCOMPARE(window->Label1()->geometry(), QRect(84, 12, 348, 53));
    UnloadProgress();
  }

  // A loop's work starts only after its window is on the screen, caption and bar drawn; every
  // move of the bar is drawn as it happens, not when the loop is over.
  void theWindowIsDrawnBeforeTheLoopAndAsTheBarMoves() {
    PaintLog paints;
    ShowProgress(0, 10, 1146, "None");
    QVERIFY(paints.caption >= 1);
    QVERIFY(paints.bar >= 1);
    QCOMPARE(paints.barValue, 0);
    for (int i = 1; i <= 3; ++i) {
      StepProgress();
      QCOMPARE(paints.barValue, i);
    }
    UnloadProgress();
  }

  // What a closed dialog or a hidden menu left on the main window is repainted before the
  // loop starts, and what the progress window covered before the pause after it.
  void theWindowsUnderItAreRepaintedBeforeTheLoop() {
    QWidget main;
    main.setObjectName("frmMain");
    main.setGeometry(100, 50, 800, 600);
    auto* area = new QWidget(&main);
    area->setGeometry(0, 0, 800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QDialog dialog(&main);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PaintLog paints(area);
    dialog.hide();
    area->update();  // the part the dialog covered, as its expose asks
    ShowProgress(0, 10, 1146, "None");
    QVERIFY(paints.other >= 1);
    area->update();
    const int before = paints.other;
    UnloadProgress();
    QVERIFY(paints.other > before);
  }

  // While the window is drawn nothing else of the program runs: calls posted for after the
  // event, timers and window closes wait (a close is refused); they run when the loop is over.
  void drawingRunsNothingElseOfTheProgram() {
    QWidget main;
    main.setObjectName("frmMain");
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    int posted = 0, ticks = 0;
    PostAfterEvent(&main, [&posted] {
      ++posted;
      QVERIFY(!DrawingWindowsOnly());
    });
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    QCoreApplication::postEvent(&main, new QCloseEvent);
    ShowProgress(0, 10, 1146, "None");
    for (int i = 0; i < 10; ++i) StepProgress();
    QCOMPARE(posted, 0);
    QCOMPARE(ticks, 0);
    QVERIFY(main.isVisible());
    UnloadProgress();
    QCOMPARE(posted, 0);
    timer.stop();
    QTRY_COMPARE(posted, 1);
    QVERIFY(main.isVisible());
  }

  void progressShowsNothingHeadless() {
    Headless = true;
    ShowProgress(0, 10, 1137, "X");
    QVERIFY(!host_.ProgressWindow());
    UnloadProgress();
  }

 private:
  QtDialogHost host_;
};

QTEST_MAIN(ProgressWindowTest)
#include "frmProgressTest.moc"
