// The toolbar of the classic look: each button closes the viewer and the menu windows in
// the way (by their MenuOpenFlags entries) before it opens its target; the run-times menu
// needs a race with racers; Print acts only on an open viewer.
#include "shell/ToolbarCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "shell/MenuState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

class ToolbarCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    shell::TabLook = false;
    shell::Windows.showMainMenu = [] { shell::ShowForm(MenuForm::frmMenuMain); };
    shell::Windows.closeReportViewer = [this] {
      ++viewerClosed;
      reports::ViewerOpen = false;
    };
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
  }
  void TearDown() override { testsupport::ResetAllState(); }

  // A window on view with its entry set, as its activation leaves it.
  static void Open(MenuForm form) {
    shell::ShowForm(form);
    shell::MenuOpenFlags[form] = true;
  }
  static bool Loaded(MenuForm form) { return shell::FormState(form).loaded; }
  // Like Racers, this can be called once per test, since copy_file throws when the target already
  // exists.
  void Header() {
    std::filesystem::copy_file(std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/SL1.HDR",
                               dir.file("SL1.HDR"));
  }
  void Racers() {
    std::filesystem::copy_file(std::string(TRIV_TEST_DATA) + "/menus/slalom-three-racers/SL1.RCR",
                               dir.file("SL1.RCR"));
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  int viewerClosed = 0;
};

// Two menus are open with their flags set, and both must be unloaded, not merely hidden, before
// the main menu is shown.
TEST_F(ToolbarCommands, MainMenuClosesTheViewerAndEveryOtherMenu) {
  reports::ViewerOpen = true;
  Open(MenuForm::frmMenuHdr);
  Open(MenuForm::frmMenuSpc);
  shell::ToolbarButtonClick("Main Menu");
  EXPECT_EQ(viewerClosed, 1);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuHdr));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuSpc));
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuMain).visible);
  EXPECT_FALSE(shell::MainWindow.toolButtons[2]);
}

TEST_F(ToolbarCommands, OpenReturnsEveryMenuToTheBareMainWindowAndAsksForARace) {
  Open(MenuForm::frmMenuMain);
  Open(MenuForm::frmMenuLsts);
  int asked = 0;
  // An empty answer stands for a cancelled file dialog, so no race gets opened and the bare main
  // window with its splash is what remains.
  shell::SetFileDialogHandler([&asked](const shell::FileDialogRequest&) {
    ++asked;
    return std::string();
  });
  racefile::RaceOpen = false;
  shell::ToolbarButtonClick("Open");
  EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuLsts));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(shell::SplashWanted);
  EXPECT_TRUE(shell::SplashVisible);
  EXPECT_TRUE(shell::MainWindow.visible);
  EXPECT_EQ(viewerClosed, 0) << "no viewer was open";
}

// Goes through three stages: a header without racers, a race with racers, and no race. The other
// menus close in the first and last stage too, so closing happens before the conditions are
// tested; only the main menu is left until the target can really open.
TEST_F(ToolbarCommands, RunTimesNeedsARaceWithRacersAndThenReplacesTheMainMenu) {
  Open(MenuForm::frmMenuMain);
  Open(MenuForm::frmMenuRpt);
  Header();
  shell::ToolbarButtonClick("Run Times Menu");
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRpt));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuTms));
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuMain).visible) << "the main menu stays";

  Racers();
  // The splash has to be on view first, otherwise finding it gone after the click would prove
  // nothing.
  shell::MainWindowActive = true;
  shell::SplashWanted = true;
  shell::ShowSplash(1);
  shell::ToolbarButtonClick("Run Times Menu");
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuTms).visible);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
  EXPECT_FALSE(shell::SplashVisible);

  // No race: the menus close, nothing opens.
  shell::ResetMenuState();
  racefile::RaceOpen = false;
  Open(MenuForm::frmMenuMain);
  Open(MenuForm::frmMenuClc);
  shell::ToolbarButtonClick("Run Times Menu");
  EXPECT_FALSE(Loaded(MenuForm::frmMenuClc));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuTms));
  EXPECT_TRUE(Loaded(MenuForm::frmMenuMain));
}

// A header is all that is provided, so this menu, unlike the run-times menu, does not need racers.
// The main menu is closed here together with the sub-menus.
TEST_F(ToolbarCommands, TheReportMenuTakesBackItsSubMenusAndTheMainMenu) {
  Header();
  Open(MenuForm::frmMenuMain);
  Open(MenuForm::frmMenuOfc);
  Open(MenuForm::frmMenuDrw);
  shell::ToolbarButtonClick("Sub Menu");
  EXPECT_FALSE(Loaded(MenuForm::frmMenuOfc));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuDrw));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuMain));
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuRpt).visible);
}

TEST_F(ToolbarCommands, PrintActsOnlyOnAnOpenViewerAndClosesItWhenPrinted) {
  int prints = 0;
  bool printed = false;
  // The hook returns printed by reference, so one handler plays the cancelled print first and the
  // completed one later. Its result decides whether the viewer is closed.
  shell::Windows.printReportViewer = [&prints, &printed] {
    ++prints;
    return printed;
  };
  shell::ToolbarButtonClick("Print");
  // With no viewer open the hook is not even called.
  EXPECT_EQ(prints, 0);
  reports::ViewerOpen = true;
  shell::ToolbarButtonClick("Print");
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(viewerClosed, 0) << "a cancelled print leaves the viewer";
  printed = true;
  shell::ToolbarButtonClick("Print");
  EXPECT_EQ(viewerClosed, 1);
}

TEST_F(ToolbarCommands, AFailingStepIsPassedOver) {
  Open(MenuForm::frmMenuHdr);
  reports::ViewerOpen = true;
  // This replacement throws and leaves ViewerOpen set. The steps after it must still run: the
  // header menu is unloaded and the main menu shown.
  shell::Windows.closeReportViewer = [] { throw std::runtime_error("gone"); };
  EXPECT_NO_THROW(shell::ToolbarButtonClick("Main Menu"));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuHdr));
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuMain).visible);
  // A key that matches no button is ignored without an exception.
  EXPECT_NO_THROW(shell::ToolbarButtonClick("NoSuchKey"));
}

}  // namespace
