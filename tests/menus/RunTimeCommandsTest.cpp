// The run-times menus' choice of input menu by discipline, the official times of a speed
// race run in one or in two runs, and where typed input returns.
#include "menus/RunTimeCommands.h"

#include "menus/RaceMenusFixture.h"
#include "menus/SubMenuCommands.h"
#include "session/EntryModes.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;

// Follows the run times menu to one of two input menus and, from the speed menu, on to the entry
// form. The discipline in the header picks the input menu, and for official times of a speed race
// TwoRunSpeedRace then decides between the menu with separate runs and the entry form itself.
// Forms stay loaded until a command or the test unloads them, so each step clears what the next
// one checks.
class RunTimeCommands : public RaceMenusTest {};

TEST_F(RunTimeCommands, TheInputMenuFollowsTheDiscipline) {
  struct Case {
    const char* discipline;
    MenuForm opens;
  } cases[] = {{"S", MenuForm::frmMenuRuns},  {"G", MenuForm::frmMenuRuns},
               {"SC", MenuForm::frmMenuRuns}, {"KK", MenuForm::frmMenuRuns},
               {"D", MenuForm::frmMenuRunD},  {"SG", MenuForm::frmMenuRunD},
               {"AC", MenuForm::frmMenuRunD}, {"SX", MenuForm::frmMenuRunD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discipline);
    Header(c.discipline);
    shell::ShowForm(MenuForm::frmMenuTms);
    menus::MenuManualRunTimes(MenuForm::frmMenuTms);
    EXPECT_FALSE(Loaded(MenuForm::frmMenuTms));
    EXPECT_TRUE(OnView(c.opens));
    // The menu not expected is checked too, so a command that opened both would fail.
    const MenuForm other =
        c.opens == MenuForm::frmMenuRuns ? MenuForm::frmMenuRunD : MenuForm::frmMenuRuns;
    EXPECT_FALSE(Loaded(other));
    EXPECT_EQ(shell::FormState(c.opens).mnuSub, common::GetResString(1044));
    // Its exit goes back to the run times menu.
    (c.opens == MenuForm::frmMenuRuns ? menus::MenuExitRunsMenu : menus::MenuExitRunDMenu)(c.opens);
    EXPECT_FALSE(Loaded(c.opens));
    EXPECT_TRUE(OnView(MenuForm::frmMenuTms));
    shell::UnloadForm(MenuForm::frmMenuTms);
  }
}

TEST_F(RunTimeCommands, OfficialTimesOfASpeedRaceByItsNumberOfRuns) {
  Header("D");
  ThreeRacers();
  // Only the second half uses this list: the entry form for run 1 does not open without it.
  Write("RN1", "LIST\r\n");
  dialogs.Answer("Sort Pick List", "2");
  racefile::TwoRunSpeedRace = true;
  shell::ShowForm(MenuForm::frmMenuRunD);
  menus::MenuInputOfficialTimes(MenuForm::frmMenuRunD);
  EXPECT_TRUE(OnView(MenuForm::frmMenuRuns)) << "run 1 and run 2 apart";
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRunD));
  // No form so far, so the count of 1 below belongs to the second command alone.
  EXPECT_EQ(entryShows, 0);

  // The runs menu is unloaded and the speed menu shown again, so both halves start from the same
  // place and differ only in the flag.
  shell::UnloadForm(MenuForm::frmMenuRuns);
  racefile::TwoRunSpeedRace = false;
  shell::ShowForm(MenuForm::frmMenuRunD);
  menus::MenuInputOfficialTimes(MenuForm::frmMenuRunD);
  EXPECT_EQ(entryShows, 1);
  // A single run is entered as run 1, although the command names no run.
  EXPECT_EQ(entry::RunNumber, 1);
  EXPECT_TRUE(entry::RunTimeMode);
  EXPECT_EQ(shell::EntryTitle, common::GetResString(4408));
  EXPECT_FALSE(Loaded(MenuForm::frmMenuRunD));
}

}  // namespace
