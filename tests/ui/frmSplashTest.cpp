// The splash: its texts, its place on the main window, and F5 on it.
#include <QLabel>
#include <QtTest>

#include "common/DialogScaling.h"
#include "common/StringTable.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

// Checks the splash as a widget and the shell functions that place it. ShowSplash acts on the
// splash passed to Install, and once a main window exists it makes that window the parent, which
// then owns the splash. The last test needs no window and checks the placement and scaling
// arithmetic.
class SplashTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void showsNameVersionAndDescription() {
    // The version label takes its text from this global, so it is set before the splash is built
    // and put back at the end.
    shell::VersionText = "6.27.1";
    shell::frmSplash splash;
    QCOMPARE(splash.lblProductName()->text(), QString("Trivenko"));
    QCOMPARE(splash.lblCompanyProduct()->text(), QString("QVX Vovovi Inc."));
    QCOMPARE(splash.lblVersion()->text(), QString("Version 6.27.1"));
    QCOMPARE(splash.lblDescription()->text(), QString("Race Draw and Results System"));
    QCOMPARE(splash.size(), QSize(487, 283));
    QVERIFY(splash.lblProductName()->font().bold());
    shell::VersionText = "1.0.0";
  }

  void followsShowSplashOverTheMainWindow() {
    // Created on the heap because the main window becomes its parent and deletes it. The QPointer
    // turns null when that happens.
    auto* splash = new shell::frmSplash;
    QPointer<shell::frmSplash> alive(splash);
    splash->Install();
    QVERIFY(!splash->isVisible());
    shell::ShowSplash(1);
    QVERIFY(splash->isVisible());
    {
      // This inner block ends the main window's life before the last check, which needs the splash
      // to be gone with it.
      shell::frmMain main;
      shell::MainWindowLoad();
      QVERIFY(QTest::qWaitForWindowExposed(&main));
      shell::ShowSplash(1);
      QCOMPARE(splash->parentWidget(), static_cast<QWidget*>(&main));
      const QRect g = main.frameGeometry();
      // The rule works in twips and widgets in pixels, so the frame is converted on the way in and
      // the result on the way out.
      shell::TwipsBox box{common::PixelsToTwips(g.left()), common::PixelsToTwips(g.top()),
                          common::PixelsToTwips(g.width()), common::PixelsToTwips(g.height())};
      const shell::TwipsBox at = shell::SplashPlacement(box);
      QCOMPARE(splash->pos(),
               QPoint(common::TwipsToPixels(at.left), common::TwipsToPixels(at.top)));
      shell::ShowSplash(0);
      QVERIFY(!splash->isVisible());
    }
    QVERIFY2(alive.isNull(), "the main window takes the splash with it");
  }

  void f5OnTheSplashOpensTheRacerViewer() {
    shell::frmSplash splash;
    int opened = 0;
    shell::Windows.showRacerViewer = [&opened] { ++opened; };
    racefile::RaceOpen = true;
    QTest::keyClick(&splash, Qt::Key_F5);
    QCOMPARE(opened, 1);
    // Another function key must leave the count at 1.
    QTest::keyClick(&splash, Qt::Key_F9);
    QCOMPARE(opened, 1);
  }

  void placementRule() {
    // A maximised window at -60 counts as standing at 0.
    const shell::TwipsBox at = shell::SplashPlacement({-60, -60, 12000, 8600});
    // Only the left edge is raised to 0: 0 + 12000 / 2 - 3698 = 2302. The top keeps its -60: -60 +
    // 8600 / 2 - 2140 = 2100.
    QCOMPARE(at.left, 6000.0 - 3698);
    QCOMPARE(at.top, -60 + 4300.0 - 2140);
    // Widths 150 either side of 12000 still count as unscaled; 200 above gives 12200 / 12000,
    // about 1.017.
    QCOMPARE(shell::ComputeScaleRatio(11850), 1.0);
    QCOMPARE(shell::ComputeScaleRatio(12150), 1.0);
    QVERIFY(qAbs(shell::ComputeScaleRatio(12200) - 12200.0 / 12000) < 1e-9);
    // An equal share is 12500 / 7 = 1785.71. The first panel gets 0.975 of it and the last 1.125.
    const std::vector<double> widths = shell::StatusPanelWidths(7, 12500);
    QVERIFY(qAbs(widths[0] - 1741.07) < 0.01);
    QVERIFY(qAbs(widths[6] - 2008.93) < 0.01);
  }
};

QTEST_MAIN(SplashTest)
#include "frmSplashTest.moc"
