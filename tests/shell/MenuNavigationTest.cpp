// Moving between menus in both looks: the page a sub-menu opens on in the tab look (and
// the refused and unknown names), the way back to first pages, the captions of a classic
// sub-menu and of the entry form, and the change of look with its saved setting.
#include "shell/MenuNavigation.h"

#include <gtest/gtest.h>

#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/TabMenuState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

using shell::MenuForm;

// Starts each test in the tab look on tab 1 with a filled page map. In a row of the map, column 0
// is the page the tab stands on and the columns from 1 hold the frame number of each page.
class MenuNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    shell::TabLook = true;
    shell::CurrentTab = 1;
    shell::InitTabPageMap();
  }
  void TearDown() override { testsupport::ResetAllState(); }

  static bool FrameShown(int frame) {
    // A control with no stored state, or one whose visibility was never set, counts as hidden. A
    // false result therefore does not prove that the frame was hidden by a call.
    const shell::ControlState* c =
        shell::FindControl(MenuForm::frmMenuTab, shell::FrameControl(frame));
    return c && c->visible.value_or(false);
  }
  // The current tab on a page, with its frame on view.
  static void OnPage(int tab, int page) {
    shell::LoadForm(MenuForm::frmMenuTab);
    shell::CurrentTab = tab;
    // The page must be stored before the frame is looked up, because CurrentPageFrame reads it
    // from column 0. Tab 7 on page 2, for example, gives frame 9.
    shell::TabPageMap[tab][0] = static_cast<int16_t>(page);
    shell::SetControlVisible(MenuForm::frmMenuTab,
                             shell::FrameControl(shell::CurrentPageFrame(tab)), true);
  }

  testsupport::ScriptedDialogs dialogs;
};

TEST_F(MenuNavigation, ThePageMapHoldsEveryTabsFrames) {
  // After the map is filled each tab stands on page 1, so these are the first frames of the tabs.
  EXPECT_EQ(shell::CurrentPageFrame(1), 0);
  EXPECT_EQ(shell::CurrentPageFrame(2), 1);
  EXPECT_EQ(shell::CurrentPageFrame(5), 4);
  EXPECT_EQ(shell::CurrentPageFrame(7), 8);
  EXPECT_EQ(shell::CurrentPageFrame(8), 19);
  // Tabs run from 1 to 8. Numbers outside that range give frame 0, which is also the frame of tab
  // 1.
  EXPECT_EQ(shell::CurrentPageFrame(0), 0);
  EXPECT_EQ(shell::CurrentPageFrame(9), 0);
  // The first entry only fills the place of column 0, which holds the current page and not a
  // frame, so the loop starts at 1.
  const int reports[8] = {0, 8, 9, 10, 11, 12, 15, 18};
  for (int page = 1; page <= 7; ++page) EXPECT_EQ(shell::TabPageMap[7][page], reports[page]);
  EXPECT_EQ(shell::TabPageMap[5][3], 6);
  // Tab 5 has three pages, and the place after the last one holds 0.
  EXPECT_EQ(shell::TabPageMap[5][4], 0);
}

TEST_F(MenuNavigation, ASubMenuOpensItsPageOnlyFromTheFrameItBelongsTo) {
  // A request is refused when the tab is not on a page that leads to the window, and the page then
  // stays. From tab 7 page 1, "frmMenuSpc" moves to page 2, which is frame 8 to frame 9.
  // "frmMenuOfc" asked for on page 2 stays at 2, and "frmMenuTab" opens page 4 from page 3 but not
  // from page 1.
  struct Case {
    int tab, page;       // where the tab stands
    const char* window;  // the classic window asked for
    int newPage;         // the page it stands on afterwards
  } cases[] = {
      {7, 1, "frmMenuSpc", 2},  {7, 1, "frmMenuLstd", 3}, {7, 3, "frmMenuTab", 4},
      {7, 1, "frmMenuUfc", 5},  {7, 1, "frmMenuOfc", 6},  {7, 1, "frmMenuRePrt", 7},
      {5, 1, "frmMenuRunD", 2}, {5, 1, "frmMenuRuns", 3}, {5, 2, "frmMenuRuns", 3},
      {5, 2, "frmMenuRunD", 2}, {7, 3, "frmMenuLstd", 3}, {7, 2, "frmMenuOfc", 2},
      {7, 1, "frmMenuTab", 1},  {5, 1, "frmMenuSpc", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.page) + " " + c.window);
    // Clears the frames the case before left on view, which could otherwise pass for frames of
    // this case. The map is filled again before the tab is placed.
    shell::ResetMenuState();
    shell::InitTabPageMap();
    OnPage(c.tab, c.page);
    // Taken before the call, since opening a sub-menu rewrites the current page.
    const int before = shell::CurrentPageFrame(c.tab);
    shell::OpenSubMenu(MenuForm::frmMenuTab, 1016, 1057, c.window);
    EXPECT_EQ(shell::TabPageMap[c.tab][0], c.newPage);
    const int after = shell::CurrentPageFrame(c.tab);
    EXPECT_TRUE(FrameShown(after));
    // In a refused case both numbers are the same and the frame has to stay on view, so the old
    // frame is checked only after a real move.
    if (after != before) EXPECT_FALSE(FrameShown(before));
    EXPECT_TRUE(shell::FormState(MenuForm::frmMenuTab).visible) << "shown in every case";
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(MenuNavigation, AnUnknownNameIsReportedAndChangesNothing) {
  OnPage(7, 1);
  shell::OpenSubMenu(MenuForm::frmMenuTab, 1016, 1057, "frmMenuDrw");
  EXPECT_TRUE(dialogs.WasAsked("UnKnown Form Name <frmMenuDrw>"));
  EXPECT_EQ(shell::TabPageMap[7][0], 1);
  // Frame 8 is page 1 of tab 7, the page the tab stood on before the call.
  EXPECT_TRUE(FrameShown(8));
}

TEST_F(MenuNavigation, ClosingASubMenuPutsEveryTabBackOnItsFirstPage) {
  OnPage(5, 3);
  // The second call makes tab 7 the current one, so its first frame, 8, is the one expected on
  // view. Frames 6 and 9 are the pages the two tabs were left on.
  OnPage(7, 2);
  shell::CloseSubMenu(MenuForm::frmMenuSpc, MenuForm::frmMenuRpt);
  for (int tab = 1; tab <= 8; ++tab) EXPECT_EQ(shell::TabPageMap[tab][0], 1) << tab;
  EXPECT_FALSE(FrameShown(9));
  EXPECT_FALSE(FrameShown(6));
  EXPECT_TRUE(FrameShown(8)) << "the current tab's first page is on view";
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuTab).visible);
}

TEST_F(MenuNavigation, TheClassicLookCaptionsAndSwapsTheWindows) {
  shell::TabLook = false;
  shell::ShowForm(MenuForm::frmMenuRpt);
  shell::OpenSubMenu(MenuForm::frmMenuOfc, 1016, 1057, "frmMenuOfc");
  // A reference and not a copy, so the check after CloseSubMenu sees the form's state as it is
  // then.
  const shell::MenuFormState& ofc = shell::FormState(MenuForm::frmMenuOfc);
  EXPECT_TRUE(ofc.visible);
  EXPECT_EQ(ofc.mnuMain, "&Main Menu");
  // The return caption is put together from two texts, and each keeps its own hot-key mark.
  EXPECT_EQ(ofc.mnuSubRtn, "&Return to &Report Menu");
  shell::CloseSubMenu(MenuForm::frmMenuOfc, MenuForm::frmMenuRpt);
  EXPECT_FALSE(ofc.loaded);
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuRpt).visible);
  EXPECT_EQ(shell::ActiveMenuForm, MenuForm::frmMenuRpt);

  shell::SetMenuCaptions(MenuForm::frmMenuRpt, 1016);
  EXPECT_EQ(shell::FormState(MenuForm::frmMenuRpt).mnuMainRtn, "&Return to &Main Menu");
}

TEST_F(MenuNavigation, TheEntryFormGetsItsTitleAndProperCasedCaptions) {
  int shown = 0;
  // The callback stands in for the window, so the test sees the call and the stored captions
  // without a real form.
  shell::Windows.showEntryForm = [&shown] { ++shown; };
  shell::ShowEntryForm(1016, 1032, 4401, 1042);
  EXPECT_EQ(shown, 1);
  const shell::MenuFormState& entry = shell::FormState(MenuForm::frmEntry);
  EXPECT_EQ(entry.mnuMainRtn, "&Return to &Main Menu");
  EXPECT_EQ(entry.mnuSub, "&Race Entry Menu");
  EXPECT_EQ(entry.mnuEntry, "&Change Start Position");
  EXPECT_EQ(shell::EntryTitle, "Add Racer to Race");
  EXPECT_EQ(shell::ActiveMenuForm, MenuForm::frmEntry);
}

TEST_F(MenuNavigation, ChangingTheLookSavesItAndShowsTheOtherLooksWindow) {
  // Reads the saved setting anew at each call, so the checks see what the last change of look
  // wrote.
  const auto look = [] { return platform::GetSetting(common::kProgramTitle, "Settings", "Look"); };
  shell::ShowForm(MenuForm::frmMenuTab);
  // The splash is wanted and on view from the start, so the bare main window has it to show after
  // the change.
  shell::SplashWanted = true;
  shell::ShowSplash(1);

  // No race open: the bare main window of the classic look.
  shell::MenuChangeLook();
  EXPECT_FALSE(shell::TabLook);
  EXPECT_EQ(look(), "Lst");
  EXPECT_FALSE(shell::FormState(MenuForm::frmMenuTab).loaded);
  EXPECT_TRUE(shell::MainWindow.toolbarVisible);
  EXPECT_FALSE(shell::MainWindow.tabLook);
  EXPECT_FALSE(shell::FormState(MenuForm::frmMenuMain).loaded);
  EXPECT_TRUE(shell::SplashVisible);

  // The second change goes back to the tab look, on tab 1 and without the toolbar.
  shell::MenuChangeLook();
  EXPECT_TRUE(shell::TabLook);
  EXPECT_EQ(look(), "Tab");
  EXPECT_EQ(shell::CurrentTab, 1);
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuTab).visible);
  EXPECT_FALSE(shell::MainWindow.toolbarVisible);

  // With a race open the classic look goes to the main menu, without the splash.
  racefile::RaceOpen = true;
  // Goes from the tab look to the classic one again. The open race alone makes the difference from
  // the first change, which left the main menu unloaded.
  shell::MenuChangeLook();
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuMain).visible);
  EXPECT_FALSE(shell::SplashWanted);
  EXPECT_FALSE(shell::SplashVisible);
  // Marks the main menu as open by hand, so the next change has a flag to clear when it unloads
  // that form.
  shell::MenuOpenFlags[MenuForm::frmMenuMain] = true;
  shell::MenuChangeLook();
  EXPECT_FALSE(shell::FormState(MenuForm::frmMenuMain).loaded);
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuMain]);
  EXPECT_TRUE(shell::SplashVisible) << "the Home tab has the splash";
}

}  // namespace
