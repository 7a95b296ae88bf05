// The progress window on a real window: its texts and bar, its fit to the main window, and
// nothing shown without a screen.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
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
