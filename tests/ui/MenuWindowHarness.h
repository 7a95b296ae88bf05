#pragma once
// The race menu windows on screen for their window tests: the fixture race SL1 (a FIS men's
// slalom with three racers not yet drawn) copied into a temporary folder, the
// main window in the classic or the tab look, the race opened through the main window,
// scripted answers, and the report viewer and entry form recorded instead of shown. Every
// wait is for the window state itself, so a loaded machine only makes the tests slower.
#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/MenuInstall.h"
#include "menus/QtMenuHost.h"
#include "menus/frmMenuFrame.h"
#include "menus/frmMenuMain.h"
#include "menus/frmMenuTab.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceFixtures.h"
#include "racefile/RaceState.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "shell/MainWindowCommands.h"
#include "shell/MenuState.h"
#include "shell/TabMenuState.h"
#include "shell/frmMain.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace uitest {

using shell::MenuForm;

class MenuWindowHarness {
 public:
  // The fixture race in its folder, the windows installed, the main window shown in the look.
  void SetUp(bool tabLook) {
    testsupport::ResetAllState();
    viewed.clear();
    entryShows = 0;
    // Each test starts from the fixture's two files alone.
    for (const auto& file : std::filesystem::directory_iterator(races.folder()))
      std::filesystem::remove_all(file.path());
    const std::string fixture = std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/";
    for (const char* name : {"SL1.HDR", "SL1.RCR"})
      std::filesystem::copy_file(fixture + name, races.file(name),
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string race = races.file("SL1.RCR");
    shell::SetFileDialogHandler([race](const shell::FileDialogRequest&) { return race; });
    menus::InstallMenus();
    window = new shell::frmMain;
    menus::InstallMenuWindows();
    reports::ShowReportViewer = [this] { viewed.push_back(reports::RptPath); };
    shell::Windows.showEntryForm = [this] { ++entryShows; };
    shell::MainWindowLoad();
    shell::TabLook = tabLook;
    if (tabLook) {
      shell::CurrentTab = 1;
      shell::InitTabPageMap();
    }
    shell::SetMainLook(tabLook);
    shell::ShowMainWindow();
    if (tabLook) shell::Windows.showTabMenu();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  void TearDown() {
    menus::RemoveMenuWindows();
    delete window;
    window = nullptr;
    testsupport::ResetAllState();
  }

  std::string Path(const std::string& ext) const { return races.file("SL1." + ext); }
  void Write(const std::string& ext, const std::string& bytes) const {
    testsupport::WriteFileBytes(Path(ext), bytes);
  }
  // The header of another discipline or level, written before the race is opened.
  void Header(const std::string& discipline, const std::string& level = "FIS") const {
    Write("HDR", openfix::HeaderFile(discipline, "M", level));
  }
  void Weather() const { Write("WTH", std::string(60, ' ') + "X"); }
  void Forerunners() const { Write("FOR", std::string(60, ' ') + "X"); }
  // Three racers with bibs and run-1 start positions (the fixture's have none yet).
  void RacersWithBibs() const {
    std::string bytes;
    int n = 0;
    for (const char* name : {"ALPHA Anna", "BRAVO Berta", "CHARLIE Carla"}) {
      openfix::Racer r;
      r.name = name;
      r.bib = r.start1 = std::to_string(++n);
      bytes += openfix::CurrentRecord(r);
    }
    Write("RCR", bytes);
  }
  // Ten jury records; the codex stands in the last one.
  void Jury(const std::string& codex) const {
    std::string last(75, ' ');
    last.replace(59, codex.size(), codex);
    Write("JRY", std::string(9 * 75, ' ') + last);
  }
  bool Exists(const std::string& ext) const { return std::filesystem::exists(Path(ext)); }

  // The race opened from the main window: the classic look lands on the main menu.
  bool OpenRace() {
    if (shell::TabLook) window->mnuFiles()->actions().at(1)->trigger();
    else window->mnuOpen()->trigger();
    return racefile::RaceOpen &&
           (shell::TabLook ? WaitShown(MenuForm::frmMenuTab) : WaitShown(MenuForm::frmMenuMain));
  }

  static menus::frmMenuMain* Main() {
    return qobject_cast<menus::frmMenuMain*>(menus::MenuWindow(MenuForm::frmMenuMain));
  }
  static menus::frmMenuFrame* Frame(MenuForm form) {
    return qobject_cast<menus::frmMenuFrame*>(menus::MenuWindow(form));
  }
  static menus::frmMenuTab* Tabs() {
    return qobject_cast<menus::frmMenuTab*>(menus::MenuWindow(MenuForm::frmMenuTab));
  }
  // The form's window is on screen, waited for.
  static bool WaitShown(MenuForm form) {
    return QTest::qWaitFor(
        [form] {
          QWidget* w = menus::MenuWindow(form);
          return w && w->isVisible();
        },
        10000);
  }
  // The form's window is gone or hidden, waited for.
  static bool WaitGone(MenuForm form) {
    return QTest::qWaitFor(
        [form] {
          QWidget* w = menus::MenuWindow(form);
          return !w || !w->isVisible();
        },
        10000);
  }

  static void Click(QAbstractButton* button) {
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // A button of a classic window, then the target on screen.
  static bool ClickTo(MenuForm from, const char* button, MenuForm to) {
    menus::frmMenuFrame* frame = Frame(from);
    if (!frame || !frame->Button(button) || !frame->Button(button)->isEnabled()) return false;
    QTest::mouseClick(frame->Button(button), Qt::LeftButton);
    return WaitShown(to);
  }
  // A main menu item (1..7), then its window on screen.
  static bool OpenFromMain(int row, MenuForm to) {
    menus::frmMenuMain* main = Main();
    if (!main || !main->Button(row)->isEnabled()) return false;
    QTest::mouseClick(main->Button(row), Qt::LeftButton);
    return WaitShown(to);
  }

  // Tab look: a click on a tab (1..8), a button of the tabbed menu, the frames on view.
  // The strip is laid out before the click; the tab is current after it.
  static void ClickTab(int tab) {
    QVERIFY(WaitShown(MenuForm::frmMenuTab));
    QTabBar* strip = Tabs()->TabStrip();
    QVERIFY(QTest::qWaitFor([strip, tab] { return !strip->tabRect(tab - 1).isEmpty(); }, 10000));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
    QVERIFY(QTest::qWaitFor(
        [tab] { return Tabs() && Tabs()->TabStrip()->currentIndex() == tab - 1; }, 10000));
  }
  static void ClickTabButton(const char* name) {
    QVERIFY(Tabs());
    QPushButton* button = Tabs()->Button(name);
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static bool PageShown(int frame) {
    return QTest::qWaitFor(
        [frame] { return Tabs() && Tabs()->isVisible() && Tabs()->Frame(frame)->isVisible(); },
        10000);
  }
  // Every tab back on its first page.
  static bool EveryTabOnPageOne() {
    for (int tab = 1; tab <= 8; ++tab)
      if (shell::TabPageMap[tab][0] != 1) return false;
    return true;
  }

  // What was asked and viewed, for the message of a failed check.
  std::string Asked() const {
    std::string text;
    for (const std::string& p : dialogs.Prompts()) text += "[" + p + "] ";
    for (const std::string& v : viewed) text += "{" + v + "} ";
    return text;
  }

  testsupport::TempDir races;
  testsupport::ScriptedDialogs dialogs;
  shell::frmMain* window = nullptr;
  std::vector<std::string> viewed;  // report files the viewer was asked to show
  int entryShows = 0;
};

}  // namespace uitest
