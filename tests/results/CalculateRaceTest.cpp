// The calculate command: the report columns offered and restored, the width with both
// nation and club, the series race without options, and what is shown at the end.
#include "results/CalculateRace.h"

#include "RaceCalcFixture.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/RaceStateFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ViewerState.h"

namespace {

using calctest::CalcRacer;

// Each test reads the outcome from two counters: viewerShown goes up when the command ends in the
// report viewer, menuShown when it calls back. The two racers total 100.00 and 101.00 seconds,
// which makes expected points easy to work out.
class CalculateRaceTest : public calctest::CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    dialogs.Answer("National Points List", "12");
    dialogs.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
    reports::ShowReportViewer = [this] { ++viewerShown; };
    WriteCalcRacers({{"ONE, A", "20.00", 50.00f, 50.00f}, {"TWO, B", "30.00", 51.00f, 50.00f}});
  }
  std::string Options() const {
    return platform::GetSetting(common::kProgramTitle, "OptRpt", "Options", "");
  }
  int viewerShown = 0;
  int menuShown = 0;
  std::function<void()> back = [this] { ++menuShown; };
};

TEST_F(CalculateRaceTest, OptionsComeBackToTheRaceLettersAtEveryEnd) {
  // The letters are stored before the cancel, so finding the same text afterwards shows that the
  // options survive a command ending with no CLC report.
  reports::WriteIncludeOptions("NCDGBS");
  dialogs.Answer("frmOptRpt", "cmdCancel");
  results::CalculateRace(false, back);
  EXPECT_EQ(Options(), "NCDGBS");
  EXPECT_EQ(menuShown, 1);
  EXPECT_FALSE(Exists("CLC"));
  EXPECT_FALSE(reports::RptActive);
}

TEST_F(CalculateRaceTest, TwoRunsWrittenToTheStateFile) {
  dialogs.Answer("frmOptRpt", "cmdOkay");
  shell::PointsListUsed = "77";
  results::RecalcNeeded = true;
  results::CalculateRace(false, back);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(viewerShown, 1);
  EXPECT_EQ(menuShown, 0);
  EXPECT_EQ(Options(), "");  // no INC file
  const std::vector<std::string> msr = common::SplitLines(File("MSR"));
  EXPECT_EQ(msr.at(3), "0");
  EXPECT_EQ(msr.at(5), "77");
  EXPECT_EQ(msr.at(9), "2");
  // The run times add up to 100.00 for the first racer and 101.00 for this one, which gives the
  // ratio 101 / 100.
  EXPECT_EQ(Field(2, 11), "0007.30");  // 730 x 101 / 100 - 730

  // The answers scripted above serve this call too. With true the state file's entry drops from 2
  // to 1, matching CalcRunsDone.
  results::CalculateRace(true, back);
  EXPECT_EQ(results::CalcRunsDone, 1);
  EXPECT_EQ(common::SplitLines(File("MSR")).at(9), "1");
}

TEST_F(CalculateRaceTest, NationAndClubWidenTheReport) {
  // One scripted answer carries two actions, taking the box before the button that closes the
  // form.
  dialogs.Answer("frmOptRpt", "ChkRpt(0) cmdOkay");
  results::CalculateRace(false, back);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(reports::RptIncNation);
  EXPECT_TRUE(reports::RptIncClub);
  EXPECT_EQ(reports::RptWidth, 92);
  EXPECT_EQ(reports::RptMargin, 1);
}

TEST_F(CalculateRaceTest, SeriesRaceShowsNoOptionsAndNoViewer) {
  Race("SRS");
  results::CalculateRace(true, back);
  EXPECT_FALSE(dialogs.WasAsked("frmOptRpt"));
  EXPECT_FALSE(Exists("CLC"));
  // Counting both ends matters: a series race must come back to the menu exactly once without
  // passing through the viewer.
  EXPECT_EQ(viewerShown, 0);
  EXPECT_EQ(menuShown, 1);
}

TEST_F(CalculateRaceTest, SkiCrossRunsTheSkiCrossPointsCalculation) {
  Race("NAT", "SX");
  dialogs.Answer("frmOptRpt", "cmdOkay");
  dialogs.Answer("Calculate the Points based on", "2");
  dialogs.Answer("Points will be Calculated", "0");
  dialogs.Answer("Award no points beyond", "1");
  results::CalculateRace(false, back);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(viewerShown, 1);
  EXPECT_EQ(menuShown, 0);
  EXPECT_NE(File("CLC").find("RACE POINTS CALCULATION"), std::string::npos);
  EXPECT_FALSE(Exists("SD2"));
  EXPECT_EQ(results::CalcRunsDone, 0);
  // Cancelled at its first question, the calculation returns to the menu.
  testsupport::ScriptedDialogs local;
  local.Answer("frmOptRpt", "cmdOkay");
  local.Answer("Calculate the Points based on", "0");
  results::CalculateRace(false, back);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(menuShown, 1);
  // Still 1 from the first call, so the cancelled one opened no viewer.
  EXPECT_EQ(viewerShown, 1);
  // The first call left a CLC report with text in it; its absence now shows that a cancelled
  // calculation leaves no older report behind.
  EXPECT_FALSE(Exists("CLC"));
}

}  // namespace
