// The frame of the classic sub-menus: their captions and toolbar buttons at load and
// unload, their MenuOpenFlags entries (the report and reprint menus keep theirs), Exit and
// the return items of first- and second-level windows, Open race, and F5.
#include "menus/MenuFrame.h"

#include "menus/MenusFixture.h"
#include "menus/SubMenuCommands.h"
#include "racefile/RaceChooser.h"
#include "shell/MenuNavigation.h"

namespace {

using menustest::MenusTest;
using shell::MenuForm;

// Loads, leaves and unloads the classic sub-menus and compares the captions, toolbar buttons,
// MenuOpenFlags and visible forms after each step. Leaving by SubMenuExit brings up the window
// above, SubMenuReturnToMain goes straight to the main menu, and a plain UnloadForm runs only the
// unload side, so the tests choose between them on purpose. The toolbar and the mode flags are
// shared by the windows, and a test therefore gives them a known value before the step it judges.
class MenuFrame : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    shell::TabLook = false;
  }
  bool Button(int b) const { return shell::MainWindow.toolButtons[b]; }
  // Sets the starting point of a toolbar check: a button that was off shows what turns it on, and
  // one that was on shows what turns it off.
  void Buttons(bool b2, bool b3, bool b4) {
    shell::SetToolButton(2, b2);
    shell::SetToolButton(3, b3);
    shell::SetToolButton(4, b4);
  }
};

TEST_F(MenuFrame, FirstLevelWindowsCaptionTheirMainMenuAndGoBackToIt) {
  shell::ShowForm(MenuForm::frmMenuHdr);
  const shell::MenuFormState& hdr = shell::FormState(MenuForm::frmMenuHdr);
  EXPECT_EQ(hdr.mnuMain, "&Main Menu");
  EXPECT_EQ(hdr.mnuMainRtn, "&Return to &Main Menu");
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuHdr]);
  EXPECT_TRUE(Button(2));
  menus::SubMenuExit(MenuForm::frmMenuHdr);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuHdr));
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuHdr]);
  EXPECT_FALSE(Button(2));
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));
  EXPECT_EQ(shell::ActiveMenuForm, MenuForm::frmMenuMain);

  shell::ShowForm(MenuForm::frmMenuEnt);
  menus::SubMenuReturnToMain(MenuForm::frmMenuEnt);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuEnt));
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));
}

TEST_F(MenuFrame, TheToolbarFollowsEachWindowAtLoadAndUnload) {
  struct Case {
    MenuForm form;
    // For frmMenuTms, "23-" from all off means that loading turned on 2 and 3, and "-34" from all
    // on means that unloading turned off 2 alone. A dash at load does not tell a button left alone
    // from one turned off.
    const char* atLoad;    // buttons 2, 3, 4 after loading with all three hidden
    const char* atUnload;  // after unloading with all three shown
    int tip;               // button 3's tool tip after loading
  } cases[] = {
      {MenuForm::frmMenuEnt, "---", "-34", 1056},  {MenuForm::frmMenuTms, "23-", "-34", 1056},
      {MenuForm::frmMenuRpt, "2-4", "-34", 1056},  {MenuForm::frmMenuRuns, "234", "-34", 1056},
      {MenuForm::frmMenuRunD, "23-", "--4", 1043}, {MenuForm::frmMenuSpc, "23-", "--4", 1056},
      {MenuForm::frmMenuLsts, "234", "-34", 1056},
  };
  const auto state = [this] {
    return std::string(Button(2) ? "2" : "-") + (Button(3) ? "3" : "-") + (Button(4) ? "4" : "-");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shell::MenuFormName(c.form));
    Buttons(false, false, false);
    // The tip goes back to 1056 before each load, so the 1043 expected for frmMenuRunD has to come
    // from its own load and cannot pass on to the next case.
    shell::SetSubMenuToolTip(1056);
    shell::ShowForm(c.form);
    EXPECT_EQ(state(), c.atLoad);
    EXPECT_EQ(shell::MainWindow.subMenuToolTip, c.tip);
    Buttons(true, true, true);
    shell::UnloadForm(c.form);
    EXPECT_EQ(state(), c.atUnload);
  }
}

TEST_F(MenuFrame, TheHeaderMenuShowsTheTwoMenuButtonsOnlyForARaceWithRacers) {
  Write("RCR", "");
  shell::ShowForm(MenuForm::frmMenuHdr);
  // Button 2 starts on and must go off, while 3 and 4 start off and must stay so, because the
  // racer file is empty.
  Buttons(true, false, false);
  shell::UnloadForm(MenuForm::frmMenuHdr);
  EXPECT_FALSE(Button(2));
  EXPECT_FALSE(Button(3));
  EXPECT_FALSE(Button(4));
  std::filesystem::remove(Path("RCR"));
  UseRacers();
  // Buttons 3 and 4 are still off from the first half, so finding them on afterwards is the work
  // of this load and unload.
  shell::ShowForm(MenuForm::frmMenuHdr);
  shell::UnloadForm(MenuForm::frmMenuHdr);
  EXPECT_TRUE(Button(3));
  EXPECT_TRUE(Button(4));
}

TEST_F(MenuFrame, TheReportAndReprintMenusKeepTheirEntriesUntilTheirExit) {
  shell::ShowForm(MenuForm::frmMenuRpt);
  // A plain unload leaves the entry set; only the SubMenuExit further down clears it. Code that
  // reads MenuOpenFlags can thus find these two menus after their window is gone.
  shell::UnloadForm(MenuForm::frmMenuRpt);
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuRpt]);
  shell::ShowForm(MenuForm::frmMenuRpt);
  menus::SubMenuExit(MenuForm::frmMenuRpt);
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuRpt]);
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));

  shell::OpenSubMenu(MenuForm::frmMenuRePrt, 1016, 1057, "frmMenuRePrt");
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  shell::UnloadForm(MenuForm::frmMenuRePrt);
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  shell::ShowForm(MenuForm::frmMenuRePrt);
  menus::SubMenuExit(MenuForm::frmMenuRePrt);
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmMenuRePrt]);
  EXPECT_TRUE(OnView(MenuForm::frmMenuRpt)) << "the parent loads anew";
}

TEST_F(MenuFrame, SecondLevelWindowsReturnToTheirParentOrStraightToTheMainMenu) {
  shell::ShowForm(MenuForm::frmMenuRpt);
  menus::MenuShowSpecialMenu(MenuForm::frmMenuRpt);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRpt));
  ASSERT_TRUE(OnView(MenuForm::frmMenuSpc));
  // The reference is taken once the window is loaded, and its captions are read before SubMenuExit
  // unloads it.
  const shell::MenuFormState& spc = shell::FormState(MenuForm::frmMenuSpc);
  EXPECT_EQ(spc.mnuSub, "&Report Menu");
  EXPECT_EQ(spc.mnuSubRtn, "&Return to &Report Menu");
  EXPECT_EQ(spc.mnuMainRtn, "&Return to &Main Menu");
  menus::SubMenuExit(MenuForm::frmMenuSpc);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuSpc));
  EXPECT_TRUE(OnView(MenuForm::frmMenuRpt));

  // Starts from the report menu that the exit above put back on view, and this time leaves past
  // the parent.
  menus::MenuShowSpecialMenu(MenuForm::frmMenuRpt);
  menus::SubMenuReturnToMain(MenuForm::frmMenuSpc);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuSpc));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRpt)) << "the parent is not shown again";
  EXPECT_TRUE(OnView(MenuForm::frmMenuMain));
  EXPECT_FALSE(Button(2));
}

TEST_F(MenuFrame, RunTimeFlagsFollowTheRunTimesMenus) {
  entry::TrainingRun2Mode = true;
  entry::RunTimeMode = true;
  shell::ShowForm(MenuForm::frmMenuTms);
  EXPECT_FALSE(entry::TrainingRun2Mode);
  EXPECT_FALSE(entry::RunTimeMode);
  // The load of frmMenuTms has just cleared this flag, so it is set again to show that frmMenuRunD
  // clears it too.
  entry::TrainingRun2Mode = true;
  shell::OpenSubMenu(MenuForm::frmMenuRunD, 1016, 1044, "frmMenuRunD");
  EXPECT_FALSE(entry::TrainingRun2Mode);
  EXPECT_EQ(shell::FormState(MenuForm::frmMenuRunD).mnuSub, "&Run Times Menu");
}

TEST_F(MenuFrame, OpenRaceEndsOnTheBareMainWindowWhateverTheChooserSays) {
  // An empty path is what the chooser gives when nothing is picked. Even then the header menu must
  // be gone, and the main menu does not come back as it does after SubMenuExit.
  shell::SetFileDialogHandler([](const shell::FileDialogRequest&) { return std::string(); });
  shell::ShowForm(MenuForm::frmMenuHdr);
  menus::SubMenuOpenRace(MenuForm::frmMenuHdr);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuHdr));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
  EXPECT_TRUE(shell::SplashVisible);
  EXPECT_TRUE(shell::MainWindow.visible);
}

TEST_F(MenuFrame, F5OnlyOnTheFirstButtonOpensTheRacerViewer) {
  int viewers = 0;
  shell::Windows.showRacerViewer = [&viewers] { ++viewers; };
  shell::ShowForm(MenuForm::frmMenuHdr);
  // 116 is the key code of F5 and 117 that of F6. The first call has the right key on the wrong
  // button, the second the wrong key on the right button, so each fails one half of the condition.
  menus::SubMenuKeyDown(MenuForm::frmMenuHdr, "Command3", 116);
  menus::SubMenuKeyDown(MenuForm::frmMenuHdr, "Command2", 117);
  EXPECT_EQ(viewers, 0);
  menus::SubMenuKeyDown(MenuForm::frmMenuHdr, "Command2", 116);
  EXPECT_EQ(viewers, 1);
  // The report menu's first button is Command1.
  menus::SubMenuKeyDown(MenuForm::frmMenuRpt, "Command1", 116);
  // The count runs on from the header menu's call, so 2 means exactly one more viewer.
  EXPECT_EQ(viewers, 2);
}

}  // namespace
