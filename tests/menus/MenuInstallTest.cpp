// The report viewer's return to the menu the report came from: in the classic look the
// first menu whose entry is set, in the tab look also the page the report's code decides.
#include "menus/MenuInstall.h"

#include "menus/MenusFixture.h"
#include "menus/TabMenu.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace {

using menustest::MenusTest;
using shell::MenuForm;

// Calls the viewer's return hook directly with a report code and checks which menu comes up. In
// the classic look the MenuOpenFlags entries and RunTimeMode decide; in the tab look the code also
// moves the page of tab 7 and may clear the reprint entry. Both groups prepare this state first,
// since the hook acts on what it finds.
class ViewerReturn : public MenusTest {};

TEST_F(ViewerReturn, TheClassicLookShowsTheFirstMenuWhoseEntryIsSet) {
  shell::TabLook = false;
  struct Case {
    // The hook has its own order of search, and the order in this list plays no part: with
    // frmMenuRpt and frmMenuRePrt both set, frmMenuRePrt is shown. With no entry set, RunTimeMode
    // alone leads to frmMenuTms.
    std::vector<MenuForm> set;
    bool runTimes;
    MenuForm shown;
  } cases[] = {
      {{MenuForm::frmMenuRpt, MenuForm::frmMenuRePrt}, false, MenuForm::frmMenuRePrt},
      {{MenuForm::frmMenuDrw, MenuForm::frmMenuClc, MenuForm::frmMenuSpc},
       false,
       MenuForm::frmMenuSpc},
      {{MenuForm::frmMenuTms, MenuForm::frmMenuOfc}, false, MenuForm::frmMenuOfc},
      {{}, true, MenuForm::frmMenuTms},
      {{}, false, MenuForm::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shell::MenuFormName(c.shown));
    // Clears the forms and entries of the previous case, then installs the menus again and sets
    // the look in the same order as SetUp.
    testsupport::ResetAllState();
    menus::InstallMenus();
    shell::TabLook = false;
    for (MenuForm f : c.set) shell::MenuOpenFlags[f] = true;
    entry::RunTimeMode = c.runTimes;
    shell::SetToolButton(5, true);
    reports::ViewerReturnHook("LST", true);
    EXPECT_FALSE(shell::MainWindow.toolButtons[5]);
    // Goes through every form, so a second menu shown beside the expected one fails as well.
    for (int f = 0; f < shell::kMenuFormCount; ++f)
      EXPECT_EQ(OnView(static_cast<MenuForm>(f)), static_cast<MenuForm>(f) == c.shown)
          << shell::MenuFormName(static_cast<MenuForm>(f));
  }
}

class TabViewerReturn : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    UseHeader();
    shell::TabLook = true;
    shell::CurrentTab = 1;
    shell::InitTabPageMap();
    shell::ShowMenu(MenuForm::frmMenuTab);
    menus::TabStripClick(7);
  }
  // A report of the page: the command unloads the tabbed menu before the viewer shows.
  void ViewAndExit(const std::string& code) {
    shell::UnloadForm(MenuForm::frmMenuTab);
    reports::ViewerReturnHook(code, true);
  }
  // The page that tab 7 stands on: 7 after RptPRT, 2 after RptSPC, and 1 once a report has left
  // its page.
  int Page() const { return shell::TabPageMap[7][0]; }
};

TEST_F(TabViewerReturn, ReprintedReportsKeepOrLeaveTheReprintPageByTheirCode) {
  struct Case {
    const char* code;
    int page;
    // Page and entry are separate results: LST keeps both, LBL goes to page 1 but keeps the entry,
    // and RN1 goes to page 1 and clears it.
    bool reprintEntry;
  } cases[] = {
      {"LST", 7, true},  {"PTS", 7, true},  {"RGR", 7, true},  {"LBL", 1, true},  {"CRD", 1, true},
      {"RN1", 1, false}, {"CLC", 1, false}, {"OFC", 1, false}, {"UFC", 1, false}, {"TRN", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    menus::TabButtonClick("RptPRT");
    ASSERT_EQ(Page(), 7);
    ASSERT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
    ViewAndExit(c.code);
    EXPECT_TRUE(OnView(MenuForm::frmMenuTab));
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(shell::MenuOpenFlags[MenuForm::frmMenuRePrt], c.reprintEntry);
    // Codes such as LST leave the entry set, which would carry over into the next code's run.
    shell::MenuOpenFlags[MenuForm::frmMenuRePrt] = false;
    shell::CloseSubMenu(MenuForm::frmMenuSpc, MenuForm::frmMenuRpt);
  }
}

TEST_F(TabViewerReturn, ResultsAndSpecialReportsLeaveTheirPages) {
  results::UnofficialMode = true;
  shell::OpenSubMenu(MenuForm::frmMenuTab, 1016, 1057, "frmMenuUfc");
  ASSERT_EQ(Page(), 5);
  ViewAndExit("UFC");
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(results::UnofficialMode);

  shell::OpenSubMenu(MenuForm::frmMenuTab, 1016, 1057, "frmMenuOfc");
  ASSERT_EQ(Page(), 6);
  ViewAndExit("OFC");
  EXPECT_EQ(Page(), 1);

  menus::TabButtonClick("RptSPC");
  ViewAndExit("SMF");
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(OnView(MenuForm::frmMenuTab));
}

TEST_F(TabViewerReturn, AViewerClosedOtherwiseLeavesThePage) {
  menus::TabButtonClick("RptSPC");
  shell::UnloadForm(MenuForm::frmMenuTab);
  // LBL with true moves the reprint page to 1 in the table above; with false the page stays where
  // it was.
  reports::ViewerReturnHook("LBL", false);
  EXPECT_EQ(Page(), 2);
}

}  // namespace
