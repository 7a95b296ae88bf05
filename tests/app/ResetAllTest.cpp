// The program's one reset list: race state and program state of every floor back to where
// a fresh program starts, the hooks the windows and tests set included.
#include <gtest/gtest.h>

#include "app/ResetAll.h"
#include "common/DialogScript.h"
#include "common/FileNumbers.h"
#include "common/Headless.h"
#include "common/TextHelpers.h"
#include "entry/RacerChecks.h"
#include "platform/Settings.h"
#include "points/PointsUpdate.h"
#include "racefile/JuryElevations.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceState.h"
#include "racers/RacerState.h"
#include "reports/ViewerState.h"
#include "results/ClassifiedRacers.h"
#include "selftest/RaceChecks.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/RaceFacts.h"
#include "session/ShellState.h"
#include "skicross/LadderOutput.h"
#include "startorder/DrawCommand.h"
#include "startorder/Run2Order.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// The state under test is global to the process, so it is reset on both sides of the test:
// leftovers cannot reach it, and its own values cannot reach later tests.
class ResetAll : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
  testsupport::TempDir dir;
};

// Each value set before the reset differs from the one expected afterwards, so an item the reset
// skips makes its check fail. A new piece of state needs both a line above the call and one below
// it.
TEST_F(ResetAll, EveryFloorsStateAndHooksGoBackToAFreshProgram) {
  // A file is really opened, since the reset must also release file numbers and not just put
  // variables back.
  const int file = common::GetFreeFile();
  common::OpenFile(file, dir.file("open.txt"), common::FileMode::Output);
  // Headless runs the other way round from the other flags: a fresh program has it true, so the
  // test lowers it first.
  common::Headless = false;
  selftest::SelfTestMode = true;
  racefile::RaceName = "SL1";
  racefile::LastRaceFile = "/r/SL1.RCR";
  racefile::ShowRaceOptionsDialog = [] {};
  entry::RecType = "RCR";
  shell::Windows.showSplash = [] {};
  startorder::TopSeedCount = 4;
  results::CalcRunsDone = 2;
  racers::PickedRacerName = "SOMEONE";
  racers::SxSeedRank = "4";
  // The elevations go in as text but are checked as numbers, so "1500" must end as 0.
  racefile::SetStartElevation1("1500");
  racefile::SetStartElevation2("1600");
  reports::ShowReportViewer = [] {};
  points::ShowUpdateOptionsDialog = [] {};
  skicross::LadderBuildOk = true;
  // This hook is emptied where the others are filled, because the program starts with it
  // installed.
  results::ResultDataStep = nullptr;
  startorder::ReturnToDrawMenu = [] {};
  startorder::Run2OrderChoice = 2;
  entry::AutoBibAsked = true;
  selftest::MaskVersionLines = true;

  app::ResetAllState();

  EXPECT_FALSE(common::IsFileOpen(file));
  EXPECT_TRUE(common::Headless);
  EXPECT_FALSE(selftest::SelfTestMode);
  EXPECT_EQ(racefile::RaceName, "");
  EXPECT_EQ(racefile::LastRaceFile, "");
  // A hook tests false when no function is installed in it.
  EXPECT_FALSE(racefile::ShowRaceOptionsDialog);
  EXPECT_EQ(entry::RecType, "");
  EXPECT_FALSE(shell::Windows.showSplash);
  EXPECT_EQ(startorder::TopSeedCount, 0);
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_EQ(racers::PickedRacerName, "");
  EXPECT_EQ(racers::SxSeedRank, "");
  EXPECT_EQ(racefile::StartElevation1, 0);
  EXPECT_EQ(racefile::StartElevation2, 0);
  EXPECT_FALSE(reports::ShowReportViewer);
  EXPECT_FALSE(points::ShowUpdateOptionsDialog);
  EXPECT_FALSE(skicross::LadderBuildOk);
  // The result data step is back as the program installs it at start.
  EXPECT_TRUE(results::ResultDataStep);
  EXPECT_FALSE(startorder::ReturnToDrawMenu);
  EXPECT_EQ(startorder::Run2OrderChoice, 0);
  EXPECT_FALSE(entry::AutoBibAsked);
  EXPECT_FALSE(selftest::MaskVersionLines);
}

}  // namespace
