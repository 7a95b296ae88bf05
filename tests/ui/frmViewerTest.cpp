// The report viewer: the report in its fixed-pitch font, Print through the printing
// routine, Exit through the return hook, and a file that cannot be loaded.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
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
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// The viewer's File menu in its bar on screen, not behind the overflow arrow, and the
// report text below the bar.
void VerifyWholeMenuBar(QWidget* window) {
  // A failed check returns from this helper only; the calling test carries on, though it is still
  // marked as failed.
  auto* bar = window->findChild<QMenuBar*>("mnuBar");
  QVERIFY(bar);
  QVERIFY(bar->isVisible());
  QVERIFY(bar->height() >= bar->sizeHint().height());
  QAction* file = bar->actions().value(0);
  QVERIFY(file);
  const QRect place = bar->actionGeometry(file);
  // An action that has not been laid out has an empty rectangle, so this is ruled out before
  // asking whether the bar contains it.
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

// What the replaced printing routine was last given. The -1 values differ from every setting used
// here, so a field that was never filled shows up, and count tells one call from two.
struct PrintCall {
  std::string path;
  float fontSize = 0;
  int orientation = -1;
  int bold = -1;
  bool dialogGiven = false;
  int count = 0;
};

}  // namespace

// Covers the viewer that lives inside the main window. Each test gets a fresh report file and a
// PrintFile hook that records into calls. Some tests build the viewer directly; others go through
// InstallReportViewers and ShowReportViewer, which put it into a main window. Closing it, by Exit
// or otherwise, clears ViewerOpen and reports once through ViewerReturnHook.
class ViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() {
    testsupport::ResetAllState();
    // The extension matters: on return the hook is given LST as the report's code.
    report = dir.file("SL1.LST");
    // Windows-1252 text with a form feed between the pages.
    testsupport::WriteFileBytes(report, "  CAF\xc9 LIST\r\nLINE 1\f\r\nLINE 2\f");
    reports::RptPath = report;
    reports::RptFontSize = 9;
    reports::RptBold = 0;
    reports::RptOrientation = 2;
    // Cleared for each test, because the test object and its members live through the whole run.
    calls = PrintCall();
    // Captures this, so the record outlasts init. Returning true reports the job as printed.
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
    // Byte C9 is shown as É, line ends become plain line feeds and both form feeds disappear, the
    // one at the end included. The leading blanks stay, as columns depend on them.
    QCOMPARE(window.RichTextBox1()->toPlainText(),
             QString::fromUtf8("  CAF\xc3\x89 LIST\nLINE 1\nLINE 2"));
    const QFont font = window.RichTextBox1()->font();
    QCOMPARE(font.family(), QString("Liberation Mono"));
    QCOMPARE(font.pointSizeF(), 9.0);
    QVERIFY(!font.bold());
    // QFontInfo describes the font really in use, so this fails if a proportional one was
    // substituted.
    QVERIFY(QFontInfo(font).fixedPitch());
    QVERIFY(reports::ViewerOpen);
  }

  void anyBoldValueShowsBold() {
    // The setting is read when the window is built, so every value gets a new viewer.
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
    // The menu entry takes the same route as the button, adding a second call.
    window.mnuPrint()->trigger();
    QCOMPARE(calls.count, 2);
  }

  // With the viewer open in the main window its own menus hold their hot keys, in both looks
  // and both languages: every Alt+F opens its File menu (not the main window's, nor that of
  // the menu window it covers), its Print key prints and no key opens the preferences. Once
  // it is gone the menu window's bar has its keys back, and with that gone the main window's.
  void theViewersMenusTakeTheirHotKeys_data() {
    QTest::addColumn<bool>("tabLook");
    QTest::addColumn<int>("language");
    QTest::newRow("classic, English") << false << 0;
    QTest::newRow("classic, French") << false << 1;
    QTest::newRow("tab, English") << true << 0;
    QTest::newRow("tab, French") << true << 1;
  }
  void theViewersMenusTakeTheirHotKeys() {
    QFETCH(bool, tabLook);
    QFETCH(int, language);
    // Set before any window is created, so that captions and their hot keys come out in the chosen
    // language.
    common::LangIndex = language;
    int preferences = 0;
    shell::Windows.showPreferences = [&preferences] { ++preferences; };
    shell::frmMain main;
    shell::MainWindowLoad();
    shell::SetMainLook(tabLook);
    shell::ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Each look has its own File menu, and the keys must return to the one in use.
    QMenu* mainFile = tabLook ? main.mnuFiles() : main.mnuFile();
    const QString file = language == 1 ? "&Fichier" : "&File";
    QCOMPARE(mainFile->title(), file);
    // A classic menu window with a File menu of its own, under the viewer.
    auto* menuWindow = new QWidget(main.MdiArea()->viewport());
    menuWindow->setGeometry(main.MdiArea()->viewport()->rect());
    auto* menuWindowBar = new QMenuBar(menuWindow);
    QMenu* menuWindowFile = menuWindowBar->addMenu(file);
    menuWindowFile->addAction("x");
    menuWindow->show();

    // Installing comes first, since it is what connects ShowReportViewer to the real viewer.
    reports::InstallReportViewers();
    reports::ShowReportViewer();
    auto* viewer = main.findChild<reports::frmViewer*>();
    QVERIFY(viewer && viewer->isVisible());
    // The File menu is reached as the parent of its Print action.
    auto* viewerFile = qobject_cast<QMenu*>(viewer->mnuPrint()->parent());
    QVERIFY(viewerFile);
    QCOMPARE(viewerFile->title(), file);
    // Two of these menus are destroyed during the test. The pointers turn null then, and the check
    // below skips them.
    const QPointer<QMenu> mainMenu(mainFile), menuWindowMenu(menuWindowFile),
        viewerMenu(viewerFile);
    // Presses Alt+F three times and expects the same menu each time. Qt goes round the claimants
    // of an ambiguous shortcut in turn, so a single press could reach the right menu by chance.
    auto pressOpens = [&](QMenu* expected) {
      for (int press = 1; press <= 3; ++press) {
        // Shortcuts work only in the active window, and an open menu may have disturbed that, so
        // it is activated again for each press.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
        QVERIFY2(QTest::qWaitFor([expected] { return expected->isVisible(); }, 2000),
                 qPrintable(QString("press %1").arg(press)));
        // The viewer's menu goes with it, the menu window's with that.
        for (const QPointer<QMenu>& other : {mainMenu, menuWindowMenu, viewerMenu})
          if (other && other != expected) QVERIFY(!other->isVisible());
        // An open popup takes the keyboard, so it must be closed before the next press.
        expected->hide();
        QVERIFY(QTest::qWaitFor([expected] { return !expected->isVisible(); }, 2000));
      }
    };
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // A button's hot key clicks it a moment later, as a click is shown.
    QTest::keyClick(&main, Qt::Key_P, Qt::AltModifier);
    if (language == 1) {
      QTest::qWait(300);
      QCOMPARE(calls.count, 0);
      QTest::keyClick(&main, Qt::Key_I, Qt::AltModifier);  // "&Imprimer"
    }
    QTRY_COMPARE(calls.count, 1);
    QCOMPARE(preferences, 0);
    pressOpens(viewerFile);

    QPointer<reports::frmViewer> guard(viewer);
    viewer->Command1()->click();
    // The menu window gets its keys back only when the viewer is really gone, and that happens
    // after the click has returned.
    QTRY_VERIFY(!guard);
    pressOpens(menuWindowFile);
    delete menuWindow;
    // The main bar recovers its File menu through the event loop, so the test waits for it before
    // pressing the key.
    QTRY_VERIFY(main.menuBar()->actions().contains(mainFile->menuAction()));
    pressOpens(mainFile);
  }

  void exitCallsTheReturnHookAndClosesTheViewer() {
    std::string code;
    int returns = 0;
    bool byExit = false;
    // Runs while the viewer is closing. ViewerOpen must already be false here, so that the hook
    // can open something else.
    reports::ViewerReturnHook = [&](const std::string& c, bool exit) {
      code = c;
      byExit = exit;
      ++returns;
      QVERIFY(!reports::ViewerOpen);
    };
    // Allocated on the heap because the viewer deletes itself once closed.
    QPointer<reports::frmViewer> window = new reports::frmViewer;
    window->show();
    QTest::mouseClick(window->Command1(), Qt::LeftButton);
    QCOMPARE(returns, 1);
    QCOMPARE(QString::fromStdString(code), QString("LST"));
    QVERIFY(byExit);
    QTRY_VERIFY(window.isNull());  // closed and deleted
    // Exit also closes the window, and closing reports a return by itself, so the count is checked
    // again to show that the hook ran just once.
    QCOMPARE(returns, 1);
  }

  void closingOtherwiseAlsoReturnsToTheMenu() {
    int returns = 0;
    // Starts as true, so that false afterwards can only have come from the hook.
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
    // No such file is written. LoadedFile stays empty, and Print then shows the message and never
    // calls the printing routine.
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
    // The viewer covers the central widget exactly, in the main window's coordinates.
    QCOMPARE(viewer->geometry(), centre->geometry());
    main.resize(1000, 760);
    // The viewer follows a resize through events, so the comparison is retried until it holds.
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
    // Lets pending layout events run first; the bar's height and the place of its menu are not
    // settled before that.
    QTest::qWait(20);
    VerifyWholeMenuBar(viewer);
    viewer->Exit();
  }

  void frenchCaptionsButTheSameTitle() {
    common::LangIndex = 1;
    reports::frmViewer window;
    // The window title is the same in both languages; only the captions are translated.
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
