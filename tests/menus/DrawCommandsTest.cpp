// The draw menu's automatic draw as the menus call it: the calling window goes, the draw
// runs (here it finds no racer to draw) and the draw menu comes back, in the classic look
// the draw menu, in the tab look the tabbed menu on its draw page.
#include "menus/DrawCommands.h"

#include "menus/MenusFixture.h"
#include "menus/TabMenu.h"
#include "racefile/RaceFixtures.h"
#include "shell/MenuNavigation.h"
#include "shell/TabMenuState.h"

namespace {

using menustest::MenusTest;
using shell::MenuForm;

class DrawCommands : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    UseHeader();
    Write("RCR", "");
  }
};

TEST_F(DrawCommands, TheAutomaticDrawComesBackToTheDrawMenu) {
  shell::ShowForm(MenuForm::frmMenuDrw);
  shell::ActiveMenuForm = MenuForm::None;  // the draw's reports stood in front
  menus::MenuAssignStartPositions(MenuForm::frmMenuDrw);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_TRUE(OnView(MenuForm::frmMenuDrw));
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuDrw]) << "loaded and activated anew";
}

TEST_F(DrawCommands, DeletedRacersOnlyAreNoRacersToDraw) {
  openfix::Racer deleted;
  deleted.name = "DELETED RECORD";
  deleted.bib = deleted.start1 = "";
  Write("RCR", openfix::CurrentRecord(deleted) + openfix::CurrentRecord(deleted));
  shell::ShowForm(MenuForm::frmMenuDrw);
  menus::MenuAssignStartPositions(MenuForm::frmMenuDrw);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(std::filesystem::exists(Path("DRW"))) << "nothing drawn";
  EXPECT_TRUE(OnView(MenuForm::frmMenuDrw));
}

TEST_F(DrawCommands, TheTabLooksDrawButtonComesBackToTheDrawPage) {
  shell::TabLook = true;
  shell::CurrentTab = 1;
  shell::InitTabPageMap();
  shell::ShowMenu(MenuForm::frmMenuTab);
  menus::TabStripClick(4);
  menus::TabButtonClick("drwASG");
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_TRUE(OnView(MenuForm::frmMenuTab));
  EXPECT_EQ(shell::FormState(MenuForm::frmMenuTab).selectedTab, 4);
  const shell::ControlState* frame =
      shell::FindControl(MenuForm::frmMenuTab, shell::FrameControl(3));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->visible.value_or(false));
}

}  // namespace
