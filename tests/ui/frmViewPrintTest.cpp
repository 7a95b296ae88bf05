// The modal report viewer: the report at its size scaled to the main window, never bold,
// Print with the dialog's orientation, Exit closing it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewPrint.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

// Covers the modal viewer, which loads the file named by RptPath when it is built and hands that
// same file to the PrintFile hook. Each test starts from a small report whose bold and orientation
// settings are both 2, so a value of 0 reaching the printer, or a plain font on screen, shows that
// the viewer did not pass the report's own settings on.
class ViewPrintTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    report = dir.file("SL1.TMP");
    // The text has CRLF line ends and a form feed; the view is expected to show plain line feeds
    // and no form feed.
    testsupport::WriteFileBytes(report, "PROBLEM 1\r\nPROBLEM 2\f\r\n");
    reports::RptPath = report;
    reports::RptFontSize = 11;
    reports::RptBold = 2;
    reports::RptOrientation = 2;
  }
  void cleanup() { testsupport::ResetAllState(); }

  void fontFollowsTheMainWindowsHeight() {
    // A height of 9000 twips is factor 1, so 13500 gives 1.5 and the 11 point font becomes 16.5.
    for (const auto& [height, factor] : {std::pair{600, 1.0}, std::pair{900, 1.5}}) {
      QMainWindow main;
      main.setObjectName("frmMain");
      main.setCentralWidget(new QWidget(&main));
      main.resize(1000, height);  // 15 twips a pixel: 9000 and 13500 twips
      main.show();
      QVERIFY(QTest::qWaitForWindowExposed(&main));
      // Declared after its parent so that it is destroyed first; a parent still holding it would
      // try to delete an object on the stack.
      reports::frmViewPrint window(&main);
      QCOMPARE(window.ScaleFactor(), factor);
      const QFont font = window.RichTextBox1()->font();
      QCOMPARE(font.family(), QString("Liberation Mono"));
      QCOMPARE(font.pointSizeF(), 11.0 * factor);
      QVERIFY(!font.bold());  // never bold, whatever the report's setting
      QCOMPARE(window.RichTextBox1()->toPlainText(), QString("PROBLEM 1\nPROBLEM 2\n"));
    }
  }

  void menuBarIsWholeOnScreen() {
    QMainWindow main;
    main.setObjectName("frmMain");
    main.setCentralWidget(new QWidget(&main));
    main.resize(1000, 600);
    main.show();
    reports::frmViewPrint window(&main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* bar = window.findChild<QMenuBar*>("mnuBar");
    QVERIFY(bar);
    QVERIFY(bar->height() >= bar->sizeHint().height());
    // value(0) yields null for an empty bar, where indexing would not be allowed.
    QAction* file = bar->actions().value(0);
    QVERIFY(file);
    QVERIFY(bar->rect().contains(bar->actionGeometry(file)));
    // Qt shows this button when the menus do not fit in the bar, so a visible one means the File
    // menu may be hidden behind it.
    for (auto* arrow : bar->findChildren<QWidget*>("qt_menubar_ext_button"))
      QVERIFY(!arrow->isVisible());
    QVERIFY(window.RichTextBox1()->geometry().top() >= bar->geometry().bottom());
    window.hide();
  }

  void printKeepsTheDialogsOrientationAndPrintsNormal() {
    int orientation = -1, bold = -1;
    std::string path;
    // Replaces the printing routine, keeps the arguments of interest and reports success.
    reports::PrintFile = [&](const std::string& p, const platform::PrinterDialog&, float, float,
                             int, int o, int b, bool) {
      path = p;
      orientation = o;
      bold = b;
      return true;
    };
    reports::frmViewPrint window;
    QTest::mouseClick(window.Command2(), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(path), QString::fromStdString(report));
    // The report asks for 2, yet 0 is handed over, which leaves the choice made in the printer
    // dialog standing.
    QCOMPARE(orientation, 0);
    QCOMPARE(bold, 0);
  }

  void exitEndsTheModalWindow() {
    int unloaded = 0;
    reports::ViewerUnloaded = [&] { ++unloaded; };
    bool seen = false;
    // Queued before ShowModal because that call blocks; the timer fires once the window's own
    // event loop is running.
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<reports::frmViewPrint*>(QApplication::activeModalWidget());
      QVERIFY(window);
      seen = true;
      // Escape must not close the window; Exit is the way out here.
      QTest::keyClick(window, Qt::Key_Escape);  // no control box
      QVERIFY(window->isVisible());
      QTest::mouseClick(window->Command1(), Qt::LeftButton);
    });
    reports::frmViewPrint::ShowModal();
    // A failed check inside the lambda leaves only the lambda, so this flag confirms that the
    // modal window was really found.
    QVERIFY(seen);
    QCOMPARE(unloaded, 1);
  }

  void missingFileSaysNoFileOpened() {
    testsupport::ScriptedDialogs dialogs;
    int printed = 0;
    reports::PrintFile = [&](const std::string&, const platform::PrinterDialog&, float, float, int,
                             int, int, bool) { return ++printed > 0; };
    // Set before the window is built, since loading happens then. The file is never written, so
    // the view stays empty and Print gives the message without reaching PrintFile.
    reports::RptPath = dir.file("none.TMP");
    reports::frmViewPrint window;
    QCOMPARE(window.RichTextBox1()->toPlainText(), QString());
    QTest::mouseClick(window.Command2(), Qt::LeftButton);
    QCOMPARE(printed, 0);
    QVERIFY(dialogs.WasAsked("No File Opened"));
  }

 private:
  testsupport::TempDir dir;
  std::string report;
};

QTEST_MAIN(ViewPrintTest)
#include "frmViewPrintTest.moc"
