// The report viewer: the report in its fixed-pitch font, Print through the printing
// routine, Exit through the return hook, and a file that cannot be loaded.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "common/StringTable.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewer.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// The viewer's File menu in its bar on screen, not behind the overflow arrow, and the
// report text below the bar.
void VerifyWholeMenuBar(QWidget* window) {
  auto* bar = window->findChild<QMenuBar*>("mnuBar");
  QVERIFY(bar);
  QVERIFY(bar->isVisible());
  QVERIFY(bar->height() >= bar->sizeHint().height());
  QAction* file = bar->actions().value(0);
  QVERIFY(file);
  const QRect place = bar->actionGeometry(file);
  QVERIFY(!place.isEmpty());
  QVERIFY(bar->rect().contains(place));
  for (auto* arrow : bar->findChildren<QWidget*>("qt_menubar_ext_button"))
    QVERIFY(!arrow->isVisible());
  auto* text = window->findChild<QPlainTextEdit*>("RichTextBox1");
  QVERIFY(text);
  QVERIFY(text->geometry().top() >= bar->geometry().bottom());
}

}  // namespace

namespace {

struct PrintCall {
  std::string path;
  float fontSize = 0;
  int orientation = -1;
  int bold = -1;
  bool dialogGiven = false;
  int count = 0;
};

}  // namespace

class ViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    report = dir.file("SL1.LST");
    // Windows-1252 text with a form feed between the pages.
    testsupport::WriteFileBytes(report, "  CAF\xc9 LIST\r\nLINE 1\f\r\nLINE 2\f");
    reports::RptPath = report;
    reports::RptFontSize = 9;
    reports::RptBold = 0;
    reports::RptOrientation = 2;
    calls = PrintCall();
    reports::PrintFile = [this](const std::string& path, const platform::PrinterDialog& dialog,
                                float size, float, int, int orientation, int bold, bool) {
      calls.path = path;
      calls.fontSize = size;
      calls.orientation = orientation;
      calls.bold = bold;
      calls.dialogGiven = static_cast<bool>(dialog);
      ++calls.count;
      return true;
    };
  }
  void cleanup() { testsupport::ResetAllState(); }

  void showsTheReportInTheFixedPitchFont() {
    reports::frmViewer window;
    QCOMPARE(window.windowTitle(), QString("File Viewer and Printer"));
    QCOMPARE(window.Command2()->text(), QString("&Print"));
    QCOMPARE(window.Command1()->text(), QString("E&xit"));
    QCOMPARE(window.mnuPrint()->text(), QString("&Print Report"));
    QCOMPARE(window.RichTextBox1()->toPlainText(),
             QString::fromUtf8("  CAF\xc3\x89 LIST\nLINE 1\nLINE 2"));
    const QFont font = window.RichTextBox1()->font();
    QCOMPARE(font.family(), QString("Liberation Mono"));
    QCOMPARE(font.pointSizeF(), 9.0);
    QVERIFY(!font.bold());
    QVERIFY(QFontInfo(font).fixedPitch());
    QVERIFY(reports::ViewerOpen);
  }

  void anyBoldValueShowsBold() {
    for (int bold : {1, 2}) {
      reports::RptBold = bold;
      reports::frmViewer window;
      QVERIFY(window.RichTextBox1()->font().bold());
    }
  }

  void printHandsTheFileToThePrinterRoutine() {
    reports::frmViewer window;
    QTest::mouseClick(window.Command2(), Qt::LeftButton);
    QCOMPARE(calls.count, 1);
    QCOMPARE(QString::fromStdString(calls.path), QString::fromStdString(report));
    QCOMPARE(calls.fontSize, 9.0f);
    QCOMPARE(calls.orientation, 2);
    QVERIFY(calls.dialogGiven);
    window.mnuPrint()->trigger();
    QCOMPARE(calls.count, 2);
  }

  void exitCallsTheReturnHookAndClosesTheViewer() {
    std::string code;
    int returns = 0;
    bool byExit = false;
    reports::ViewerReturnHook = [&](const std::string& c, bool exit) {
      code = c;
      byExit = exit;
      ++returns;
      QVERIFY(!reports::ViewerOpen);
    };
    QPointer<reports::frmViewer> window = new reports::frmViewer;
    window->show();
    QTest::mouseClick(window->Command1(), Qt::LeftButton);
    QCOMPARE(returns, 1);
    QCOMPARE(QString::fromStdString(code), QString("LST"));
    QVERIFY(byExit);
    QTRY_VERIFY(window.isNull());  // closed and deleted
    QCOMPARE(returns, 1);
  }

  void closingOtherwiseAlsoReturnsToTheMenu() {
    int returns = 0;
    bool byExit = true;
    reports::ViewerReturnHook = [&](const std::string&, bool exit) {
      byExit = exit;
      ++returns;
    };
    QPointer<reports::frmViewer> window = new reports::frmViewer;
    window->show();
    window->close();
    QCOMPARE(returns, 1);
    QVERIFY(!byExit);
    QVERIFY(!reports::ViewerOpen);
  }

  void missingFileGivesAnEmptyViewAndNoFileOpenedOnPrint() {
    testsupport::ScriptedDialogs dialogs;
    reports::RptPath = dir.file("SL1.OFC");
    reports::frmViewer window;
    QCOMPARE(window.RichTextBox1()->toPlainText(), QString());
    QVERIFY(window.LoadedFile().empty());
    QTest::mouseClick(window.Command2(), Qt::LeftButton);
    QCOMPARE(calls.count, 0);
    QVERIFY(dialogs.WasAsked("No File Opened"));
  }

  void showsAsAChildFillingTheMainWindow() {
    QMainWindow main;
    main.setObjectName("frmMain");
    auto* centre = new QWidget(&main);
    main.setCentralWidget(centre);
    main.resize(900, 700);
    main.show();
    reports::InstallReportViewers();
    reports::ShowReportViewer();
    auto* viewer = main.findChild<reports::frmViewer*>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->geometry(), centre->geometry());
    main.resize(1000, 760);
    QTRY_COMPARE(viewer->geometry(), centre->geometry());
    viewer->Exit();
  }

  void menuBarIsWholeOnScreen() {
    QMainWindow main;
    main.setObjectName("frmMain");
    main.setCentralWidget(new QWidget(&main));
    main.resize(900, 700);
    main.show();
    reports::InstallReportViewers();
    reports::ShowReportViewer();
    auto* viewer = main.findChild<reports::frmViewer*>();
    QVERIFY(viewer);
    QTest::qWait(20);
    VerifyWholeMenuBar(viewer);
    viewer->Exit();
  }

  void frenchCaptionsButTheSameTitle() {
    common::LangIndex = 1;
    reports::frmViewer window;
    QCOMPARE(window.windowTitle(), QString("File Viewer and Printer"));
    QCOMPARE(window.Command2()->text(), QString("&Imprimer"));
  }

 private:
  testsupport::TempDir dir;
  std::string report;
  PrintCall calls;
};

QTEST_MAIN(ViewerTest)
#include "frmViewerTest.moc"
