// The tabbed menu's rules: what its load shows, a tab change (the Home tab and the splash,
// a tab refused without an open race, the calculation notice of a league race, the reprint
// entry of the Reports tab, the captions that follow the race), the pages reached through
// the report menu's commands and left through their exits, and F5.
#include "menus/TabMenu.h"

#include "menus/MenusFixture.h"
#include "menus/SubMenuCommands.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace {

using menustest::MenusTest;
using shell::MenuForm;

constexpr MenuForm kTab = MenuForm::frmMenuTab;

class TabMenu : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    shell::TabLook = true;
    shell::CurrentTab = 1;
    shell::InitTabPageMap();
  }
  // The frames on view, as the window would show them.
  static std::vector<int> FramesOnView() {
    std::vector<int> frames;
    for (int f : menus::TabPageFrames())
      if (const shell::ControlState* c = shell::FindControl(kTab, shell::FrameControl(f));
          c && c->visible.value_or(false))
        frames.push_back(f);
    return frames;
  }
  void Click(int tab) { menus::TabStripClick(tab); }
};

TEST_F(TabMenu, LoadsOnTheHomePageWithTheDesignButtons) {
  shell::LoadForm(kTab);
  EXPECT_EQ(FramesOnView(), std::vector<int>{0});
  EXPECT_EQ(shell::FormState(kTab).selectedTab, 1);
  EXPECT_EQ(Caption(kTab, shell::TabControl(1)), "Home");
  EXPECT_EQ(Caption(kTab, shell::TabControl(8)), "Outputs");
  EXPECT_EQ(Caption(kTab, shell::TitleControl(1)), "Race Header Menu");
  EXPECT_EQ(Caption(kTab, shell::TitleControl(18)), "RePrint Reports");
  EXPECT_FALSE(Shown(kTab, "LdrRslt"));
  EXPECT_FALSE(Shown(kTab, "OutLdr"));
  EXPECT_TRUE(Enabled(kTab, "RprLBL"));
  EXPECT_FALSE(Enabled(kTab, "RprLST"));
  EXPECT_TRUE(Enabled(kTab, "RprEXT"));
  EXPECT_EQ(Caption(kTab, "HdrTTL"), "RACE &TITLES AND PARAMETERS");
  // Shown, it is refreshed by the race's files: no label file, no reprint of labels.
  shell::ShowMenu(kTab);
  ASSERT_TRUE(OnView(kTab));
  EXPECT_EQ(FramesOnView(), std::vector<int>{0});
  EXPECT_FALSE(Enabled(kTab, "RprLBL"));
}

TEST_F(TabMenu, WithoutARaceEveryTabButHomeIsRefused) {
  racefile::RaceOpen = false;
  shell::ShowMenu(kTab);
  Click(3);
  EXPECT_TRUE(dialogs.WasAsked("File must be Open before this process can be started"));
  ASSERT_FALSE(dialogs.Views().empty());
  EXPECT_EQ(dialogs.Views().back().title, "Error Message");
  EXPECT_EQ(shell::FormState(kTab).selectedTab, 1);
  EXPECT_EQ(shell::CurrentTab, 1);
  EXPECT_EQ(FramesOnView(), std::vector<int>{0});
}

TEST_F(TabMenu, HomeBringsTheSplashBackAndOtherTabsHideIt) {
  UseHeader();
  shell::ShowMenu(kTab);
  shell::SplashWanted = false;
  shell::ShowSplash(0);
  Click(1);  // Home while Home is selected
  EXPECT_TRUE(shell::SplashVisible);
  Click(1);
  EXPECT_TRUE(shell::SplashVisible) << "nothing changes";

  Click(3);
  EXPECT_FALSE(shell::SplashWanted);
  EXPECT_FALSE(shell::SplashVisible);
  EXPECT_EQ(FramesOnView(), std::vector<int>{2});
  Click(1);
  EXPECT_TRUE(shell::SplashVisible);
  EXPECT_EQ(FramesOnView(), std::vector<int>{0});
}

TEST_F(TabMenu, TabCaptionsFollowTheRace) {
  UseHeader();  // a FIS slalom
  shell::ShowMenu(kTab);
  Click(8);
  EXPECT_EQ(Caption(kTab, "OutFLS"), "OUTPUT &XML FILE FOR FIS");
  EXPECT_EQ(Caption(kTab, shell::TabControl(5)), "Times");
  EXPECT_EQ(Caption(kTab, shell::TitleControl(4)), "Input Run Times Menu");
  EXPECT_FALSE(Shown(kTab, "ClcSX"));

  racefile::RaceLevel = "NAT";
  racefile::RaceDiscipline = "SX";
  Click(5);
  EXPECT_EQ(Caption(kTab, "OutFLS"), "OUTPUT National Points Race Upload File");
  EXPECT_EQ(Caption(kTab, shell::TabControl(5)), "Times / Inputs");
  EXPECT_EQ(Caption(kTab, shell::TitleControl(4)), "Run Times and Results Input Menu");
  EXPECT_TRUE(Shown(kTab, "LdrRslt"));
  EXPECT_TRUE(Shown(kTab, "ClcSX"));
}

TEST_F(TabMenu, TheCalculationsTabOfALeagueRaceShowsItsPageWithANotice) {
  UseHeader();
  racefile::RaceLevel = "LGR";
  shell::ShowMenu(kTab);
  Click(6);
  EXPECT_TRUE(dialogs.WasAsked("Not Required for League Racing"));
  EXPECT_EQ(FramesOnView(), std::vector<int>{7});
}

TEST_F(TabMenu, TheSpecialReportsPageIsOpenedAndLeftThroughTheReportMenuCommands) {
  UseHeader();
  shell::ShowMenu(kTab);
  Click(7);
  EXPECT_EQ(FramesOnView(), std::vector<int>{8});
  menus::TabButtonClick("RptSPC");
  EXPECT_EQ(shell::TabPageMap[7][0], 2);
  EXPECT_EQ(FramesOnView(), std::vector<int>{9});
  EXPECT_TRUE(OnView(kTab)) << "loaded again after the command unloaded it";
  EXPECT_EQ(shell::FormState(kTab).selectedTab, 7);
  // Another tab and back: the Reports tab keeps its page.
  Click(3);
  EXPECT_EQ(FramesOnView(), std::vector<int>{2});
  Click(7);
  EXPECT_EQ(FramesOnView(), std::vector<int>{9});
  menus::TabButtonClick("SpcEXT");
  EXPECT_EQ(shell::TabPageMap[7][0], 1);
  EXPECT_EQ(FramesOnView(), std::vector<int>{8});
  EXPECT_TRUE(OnView(kTab));
}

TEST_F(TabMenu, TheReportsTabOnItsReprintPageSetsTheReprintEntry) {
  UseHeader();
  shell::ShowMenu(kTab);
  Click(7);
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  menus::TabButtonClick("RptPRT");
  EXPECT_EQ(FramesOnView(), std::vector<int>{18});
  Click(2);
  Click(7);
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  menus::TabButtonClick("RprEXT");
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  EXPECT_EQ(FramesOnView(), std::vector<int>{8});
}

TEST_F(TabMenu, CommandsNotInTheProgramDoNothing) {
  UseHeader();
  shell::ShowMenu(kTab);
  Click(8);
  // Every command is built now; one added later without its routine does nothing.
  for (const menus::TabButton& button : menus::TabButtons())
    if (!button.run) menus::TabButtonClick(button.name);
  EXPECT_TRUE(OnView(kTab));
  EXPECT_TRUE(dialogs.Prompts().empty());
  const menus::TabButton* add = menus::FindTabButton("RcrADD");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(menus::TabButtonOffered(*add)) << "the entry form is there";
  shell::Windows.showEntryForm = nullptr;
  EXPECT_FALSE(menus::TabButtonOffered(*add));
  // A button whose command is not part of the program is never offered.
  for (const menus::TabButton& button : menus::TabButtons())
    if (!button.run) EXPECT_FALSE(menus::TabButtonOffered(button)) << button.name;
  EXPECT_TRUE(menus::TabButtonOffered(*menus::FindTabButton("RcrUPD")));
}

TEST_F(TabMenu, AHeaderCommandReturnsToTheHeaderPageAfterTheReload) {
  UseHeader();
  shell::ShowMenu(kTab);
  Click(2);
  menus::TabButtonClick("HdrTTL");
  EXPECT_EQ(entryShows, 1);
  EXPECT_FALSE(Loaded(kTab));
  // The entry form's return: the tabbed menu loads on the tab it was left on.
  shell::ShowMenu(MenuForm::frmMenuHdr);
  EXPECT_EQ(shell::FormState(kTab).selectedTab, 2);
  EXPECT_EQ(FramesOnView(), std::vector<int>{1});
}

TEST_F(TabMenu, F5DisablesTheMainWindowsMenusAndOpensTheRacerViewer) {
  int viewers = 0;
  shell::Windows.showRacerViewer = [&viewers] { ++viewers; };
  menus::TabMenuKeyF5();
  EXPECT_EQ(viewers, 1);
  EXPECT_FALSE(shell::MainWindow.fileMenuEnabled);
  EXPECT_FALSE(shell::MainWindow.prefMenuEnabled);
  EXPECT_FALSE(shell::MainWindow.toolbarEnabled);
  // A viewer that cannot open is passed over.
  shell::Windows.showRacerViewer = [] { throw std::runtime_error("no viewer"); };
  EXPECT_NO_THROW(menus::TabMenuKeyF5());
}

}  // namespace
