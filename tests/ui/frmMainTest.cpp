// The main window: its menus and toolbar, the status panels and their commands, the keys
// Insert, F5, F8 and F9, Alt+F in both looks, the work area told to screen readers, and the
// question before it closes.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "common/StringTable.h"
#include "racefile/RaceState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/StatusCommands.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Drives the main window through real keys, clicks and close requests, and reads the result from
// its menus, panels and the shell's state. Each test builds a frmMain and passes it to Load, which
// brings it to its start-up state. What lies outside the window is replaced by the function hooks
// in shell::Entry and shell::Windows, set to small lambdas that count calls or hold a text.
// ResetAllState before and after each test keeps hooks and flags from leaking into the next one.
QString Text(shell::frmMain& window, int panel) { return window.Panel(panel)->text(); }
// A raised frame marks the panels set with style 2 in SetStatusPanel and the overtype and help
// panels; INSERT is shown without it.
bool Raised(shell::frmMain& window, int panel) {
  return window.Panel(panel)->frameShadow() == QFrame::Raised;
}

// The window as start-up leaves it: loaded, in the classic look.
void Load(shell::frmMain& window) {
  // None of these calls takes the window, so the frmMain has to be built before Load; the argument
  // serves only to wait until the window is on screen.
  shell::MainWindowLoad();
  shell::SetMainLook(false);
  shell::ShowMainWindow();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::UseTemporaryHome(); }
  void init() { testsupport::ResetAllState(); }
  void cleanup() { testsupport::ResetAllState(); }

  void opensTitledWithTheClassicMenus() {
    shell::frmMain window;
    Load(window);
    QCOMPARE(window.windowTitle(), QString("Trivenko"));
    QCOMPARE(window.mnuFile()->title(), QString("&File"));
    QCOMPARE(window.mnuOpen()->text(), QString("&Open Race File"));
    QCOMPARE(window.mnuExit()->text(), QString("E&xit Trivenko"));
    QCOMPARE(window.mnuPref()->text(), QString("&Preferences"));
    QVERIFY(window.mnuFile()->menuAction()->isVisible());
    QVERIFY(!window.mnuFiles()->menuAction()->isVisible());
    QVERIFY(window.Toolbar1()->isVisible());
    QVERIFY(window.ToolButton(1)->isVisible());
    QVERIFY(window.ToolButton(6)->isVisible());
    QVERIFY(!window.ToolButton(2)->isVisible());
    QCOMPARE(window.ToolButton(1)->toolTip(), QString("Open Race File"));
    QCOMPARE(window.ToolButton(6)->toolTip(), QString("Exit Trivenko"));
    // The icons come with the toolbar's first showing, every button's at once.
    for (int b = 1; b <= 6; ++b) QVERIFY(!window.ToolButton(b)->icon().isNull());
    // 12500 by 8600 twips, 15 to a pixel.
    QCOMPARE(window.size(), QSize(833, 573));
    // The tab look shows its own File menu instead.
    shell::SetMainLook(true);
    QVERIFY(!window.mnuFile()->menuAction()->isVisible());
    QVERIFY(window.mnuFiles()->menuAction()->isVisible());
    QVERIFY(!window.Toolbar1()->isVisible());
  }

  // Both looks have a File menu, one hidden: every Alt+F opens the one shown, not every
  // other one.
  void everyAltFOpensTheFileMenuOfTheLook() {
    shell::frmMain window;
    Load(window);
    // The classic look comes twice, to prove that the key also finds its way back after the tab
    // look.
    for (bool tabLook : {false, true, false}) {
      shell::SetMainLook(tabLook);
      QMenu* shown = tabLook ? window.mnuFiles() : window.mnuFile();
      QCOMPARE(shown->title(), QString("&File"));
      // Qt takes turns between two actions that claim the same key, so a single press could
      // succeed by luck; three in a row can't.
      for (int press = 1; press <= 3; ++press) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        QVERIFY2(QTest::qWaitFor([shown] { return shown->isVisible(); }, 2000),
                 qPrintable(QString("press %1, tab look %2").arg(press).arg(tabLook)));
        // The menu must be closed before the next press, or the wait above would be satisfied by
        // the menu still open from this one.
        shown->hide();
        QVERIFY(QTest::qWaitFor([shown] { return !shown->isVisible(); }, 2000));
      }
    }
  }

  // A screen reader reaches the texts of the windows in the work area.
  void theWorkAreaHoldsItsWindowsForScreenReaders() {
    shell::frmMain window;
    Load(window);
    auto* area = window.findChild<QMdiArea*>("MdiArea");
    QVERIFY(area);
    // The page is a plain child of the viewport and not an MDI subwindow, so the area has to
    // report it to screen readers by other means than its subwindow list. The parent also owns and
    // frees it.
    auto* page = new QWidget(area->viewport());
    auto* title = new QLabel("Race Header Menu", page);
    Q_UNUSED(title);
    page->show();
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(area);
    QVERIFY(told);
    // Searches the accessible tree depth first and stops at the first match. It is a std::function
    // held by reference because the lambda has to call itself, and children reported as null are
    // skipped.
    std::function<bool(QAccessibleInterface*)> holds = [&holds](QAccessibleInterface* node) {
      if (node->text(QAccessible::Name) == "Race Header Menu") return true;
      for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i); child && holds(child)) return true;
      return false;
    };
    QVERIFY(holds(told));
  }

  void showsTheStatusPanels() {
    shell::frmMain window;
    Load(window);
    for (int p = 1; p <= 7; ++p) QCOMPARE(Text(window, p), QString());
    shell::ShowEntryMode(true);
    QCOMPARE(Text(window, 1), QString("INSERT"));
    QVERIFY(!Raised(window, 1));
    shell::SetStatusPanel(4, common::GetResString(1127), 2);
    QCOMPARE(Text(window, 4), QString("F5 = View Racers"));
    QVERIFY(Raised(window, 4));
    // An entry form with help applying, in run-time entry (panel 6).
    shell::Entry.helpActive = [] { return true; };
    shell::ShowHelpState(shell::HelpBox::Entry);
    QCOMPARE(Text(window, 7), QString("F9= Help On"));
    QVERIFY(Raised(window, 7));
    shell::SetStatusPanel(6, common::GetResString(2028), 2);
    QCOMPARE(Text(window, 6), QString("F8 = Time Format"));
    // A click on panel 6 switches the focused run time.
    std::string box = "83.45";
    // These two hooks stand in for a focused run-time box: the first copies its text out and
    // returns true to say there is one, the second stores the converted text.
    shell::Entry.focusedTimeBox = [&box](std::string& text) {
      text = box;
      return true;
    };
    shell::Entry.setFocusedTimeBox = [&box](const std::string& text) { box = text; };
    QTest::mouseClick(window.Panel(6), Qt::LeftButton);
    // 83.45 seconds are one minute and 23.45 seconds; F8 below must convert the text back to 60 +
    // 23.45 = 83.45.
    QCOMPARE(box, std::string("1:23.45"));
    QTest::keyClick(&window, Qt::Key_F8);
    QCOMPARE(box, std::string("83.45"));
    // The panels share the window's width, the last one a little wider.
    QVERIFY(window.Panel(7)->width() > window.Panel(1)->width());
    QVERIFY(window.Panel(1)->width() > 100);
  }

  void insertAndF9ToggleTheirPanels() {
    shell::frmMain window;
    Load(window);
    shell::Entry.helpActive = [] { return true; };
    QTest::keyClick(&window, Qt::Key_Insert);
    // The reset state is insert mode, so the first press gives OVERTYPE. The key and a click on
    // panel 1 flip the same flag: after two presses and one click it is on again.
    QCOMPARE(Text(window, 1), QString("OVERTYPE"));
    QVERIFY(Raised(window, 1));
    QTest::keyClick(&window, Qt::Key_Insert);
    QCOMPARE(Text(window, 1), QString("INSERT"));
    QTest::mouseClick(window.Panel(1), Qt::LeftButton);
    QCOMPARE(Text(window, 1), QString("OVERTYPE"));
    QCOMPARE(shell::OvertypeOn, 1);

    QTest::keyClick(&window, Qt::Key_F9);
    QCOMPARE(shell::FieldHelpOn, 1);
    // The caption names what the next F9 will do, so "Help Off" is shown while FieldHelpOn is 1.
    QCOMPARE(Text(window, 7), QString("F9= Help Off"));
    QTest::keyClick(&window, Qt::Key_F9);
    QCOMPARE(Text(window, 7), QString("F9= Help On"));
    QTest::mouseClick(window.Panel(7), Qt::LeftButton);
    QCOMPARE(Text(window, 7), QString("F9= Help Off"));
  }

  void f5OpensTheRacerViewerOnlyWithARaceOpen() {
    shell::frmMain window;
    Load(window);
    int opened = 0;
    shell::Windows.showRacerViewer = [&opened] { ++opened; };
    QTest::keyClick(&window, Qt::Key_F5);
    // Without an open race the key must not reach the viewer hook.
    QCOMPARE(opened, 0);
    racefile::RaceOpen = true;
    shell::SetStatusPanel(4, common::GetResString(1127), 2);
    QTest::mouseClick(window.Panel(4), Qt::LeftButton);
    QCOMPARE(opened, 1);
    // The hook only counts, so it is the shell itself that locks the File menu and the toolbar
    // when the viewer opens.
    QVERIFY(!window.mnuFile()->isEnabled());
    QVERIFY(!window.Toolbar1()->isEnabled());
  }

  void closingAsksAndWritesTheStateFileOnYes() {
    testsupport::TempDir races;
    racefile::RaceFolder = races.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    results::CalcRunsDone = 2;
    int quits = 0;
    // Counting in place of quitting keeps the test program running and shows that the end was
    // requested exactly once.
    shell::Windows.quitProgram = [&quits] { ++quits; };
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("ARE YOU SURE YOU WISH TO EXIT TRIVENKO", "1");
    shell::frmMain window;
    Load(window);
    // close() returns true only when the window accepts the close event, which here follows the
    // Yes scripted as "1".
    QVERIFY(window.close());
    QVERIFY(dialogs.WasAsked("ARE YOU SURE YOU WISH TO EXIT TRIVENKO"));
    QCOMPARE(dialogs.Views().back().buttons[0], std::string("&Yes"));
    QCOMPARE(dialogs.Views().back().cancelCaption, std::string("&No"));
    QCOMPARE(quits, 1);
    const std::string state = testsupport::ReadFileBytes(races.file("SL1.MSR"));
    QVERIFY(state.rfind("OP=" + races.folder() + "SL1.RCR\r\n7\r\n", 0) == 0);
  }

  void noAtTheExitQuestionKeepsTheWindowAndTheSplash() {
    testsupport::TempDir races;
    racefile::RaceFolder = races.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    int quits = 0;
    shell::Windows.quitProgram = [&quits] { ++quits; };
    testsupport::ScriptedDialogs dialogs;
    // Part of the question is enough to match it, and "0" answers No.
    dialogs.Answer("ARE YOU SURE", "0");
    shell::frmMain window;
    Load(window);
    QVERIFY(shell::SplashVisible);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    // The splash was visible before the question, and a refused close must leave it so.
    QVERIFY(shell::SplashVisible);
    QCOMPARE(quits, 0);
    // The state file belongs to a confirmed exit, so No must not leave one behind.
    QVERIFY(!std::filesystem::exists(races.file("SL1.MSR")));
  }

  void fileExitEndsWithoutAQuestion() {
    int quits = 0;
    shell::Windows.quitProgram = [&quits] { ++quits; };
    testsupport::ScriptedDialogs dialogs;
    shell::frmMain window;
    Load(window);
    // The menu command asks for the end directly: one quit is counted and no prompt is recorded.
    window.mnuExit()->trigger();
    QCOMPARE(quits, 1);
    QVERIFY(dialogs.Prompts().empty());
    // As the quit was only counted, the window is still there, and a close request after the exit
    // command must be accepted.
    QVERIFY(window.close());
  }
};

QTEST_MAIN(MainWindowTest)
#include "frmMainTest.moc"
