// The race options: switching the para event on (factors loaded, classes checked, times
// factored, derived files deleted) and off, the failed activations, the race state file's
// lines 8 and 9, and the class-check report after the window.
#include "points/RaceOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/LineFiles.h"
#include "points/ParaFixture.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceStateFile.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace {

using paratest::Racer;
using points::ParaSwitch;
namespace fs = std::filesystem;

class RaceOptionsTest : public paratest::ParaTest {
 protected:
  void SetUp() override {
    ParaTest::SetUp();
    WriteRacers({{.name = "SMITH John", .group = "LW2", .run1 = 45.2f, .run2 = 46.0f},
                 {.name = "BROWN Anna", .bib = "8", .group = "", .run1 = 50.0f}});
  }
  // Lines 1.. of the race state file.
  std::vector<std::string> StateLines() {
    std::vector<std::string> lines =
        common::SplitLines(testsupport::ReadFileBytes(race.file("SL1.MSR")));
    lines.insert(lines.begin(), "");
    return lines;
  }
  void PutRaceFile(const std::string& ext) {
    testsupport::WriteFileBytes(race.file("SL1." + ext), "report\r\n");
  }
  bool Has(const std::string& ext) { return fs::exists(race.file("SL1." + ext)); }
  bool Para() { return points::RaceParaFactors().isParaActive(); }
};

TEST_F(RaceOptionsTest, SwitchingOnInANationalRaceFactorsTheTimesAndDeletesDerivedFiles) {
  for (const char* ext : {"RN1", "RC1", "RN2", "CLC", "OFC", "SD7"}) PutRaceFile(ext);
  testsupport::WriteFileBytes(race.file("SL1.WTH"), std::string(3 * 75, ' '));
  dialogs->Answer("Please Select National Race or Other Factor File", "1");
  points::LoadRaceOptions();
  EXPECT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  points::CloseRaceOptions();

  EXPECT_TRUE(Para());
  EXPECT_TRUE(Has("FAC"));
  EXPECT_EQ(Field(1, 15), "038.42");
  EXPECT_EQ(Field(1, 37), "00.8500000");
  EXPECT_EQ(Field(2, 15), "050.00");
  EXPECT_TRUE(dialogs->WasAsked(
      "Racer's Times may have changed, MUST Re-run Calculations and Official Reports"));
  for (const char* ext : {"RN2", "CLC", "OFC", "SD7"}) EXPECT_FALSE(Has(ext)) << ext;
  EXPECT_TRUE(Has("RN1"));
  EXPECT_TRUE(Has("RC1"));
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL1.WTH")).substr(75 + 71, 4), " 730");
  const auto lines = StateLines();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[8], "1");
  EXPECT_EQ(lines[9], "1");
  EXPECT_FALSE(points::FactorReportPending);
}

TEST_F(RaceOptionsTest, SwitchingOffWithYesUnfactorsAndNoKeepsTheParaEvent) {
  dialogs->Answer("Please Select National Race", "1");
  ASSERT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  const std::string factored = testsupport::ReadFileBytes(RacerFile());

  dialogs->Answer("Removing the PARA EVENT Indicator", "1", 1);  // No
  EXPECT_EQ(points::SwitchParaOff(), ParaSwitch::KeptOn);
  EXPECT_TRUE(Para());
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), factored);
  EXPECT_EQ(dialogs->Views().back().title, "Error Message");

  dialogs->Answer("Removing the PARA EVENT Indicator", "2");  // Yes
  EXPECT_EQ(points::SwitchParaOff(), ParaSwitch::Changed);
  EXPECT_FALSE(Para());
  EXPECT_EQ(Field(1, 15), "045.20");
  EXPECT_EQ(Field(1, 37), "01.0000000");
  EXPECT_FALSE(dialogs->WasAsked("Racer's Times may have changed"));  // no derived file
  points::CloseRaceOptions();
  EXPECT_EQ(StateLines()[9], "0");
}

TEST_F(RaceOptionsTest, KidsEventsGetTheirFValueBackWhenTheParaEventEnds) {
  racefile::RaceDiscipline = "KK";
  testsupport::WriteFileBytes(race.file("SL1.WTH"), std::string(3 * 75, ' '));
  shell::SetFileDialogHandler([this](const shell::FileDialogRequest&) {
    return PutFile("KK Factors.txt", "Class,DH,SL,GS,SG,KK\r\nLW2,1,1,1,1,0.9\r\n");
  });
  dialogs->Answer("Please Select National Race", "2");  // Other File
  ASSERT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL1.WTH")).substr(75 + 71, 4), "   0");
  dialogs->Answer("Removing the PARA EVENT Indicator", "2");
  ASSERT_EQ(points::SwitchParaOff(), ParaSwitch::Changed);
  EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL1.WTH")).substr(75 + 71, 4), " 870");
}

TEST_F(RaceOptionsTest, FailedActivationsClearTheMarkAndWriteNothing) {
  PutRaceFile("CLC");
  const std::string racers = testsupport::ReadFileBytes(RacerFile());
  struct Case {
    std::string what, choice, discipline, programFolder, message;
  };
  const std::string noFolder = files.folder() + "none/";
  const Case cases[] = {
      {"cancel", "0", " S", "", ""},
      {"ski cross", "1", "SX", "",
       "The Para Event Factor File has no Factors for the <  SX  > Discipline"},
      {"no national file", "1", " S", noFolder, "Error # "},
      {"no file chosen", "2", " S", "", "Para Event Factors FILE NOT LOADED"},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs answers;
    answers.Answer("Please Select National Race", c.choice);
    racefile::RaceDiscipline = c.discipline;
    if (!c.programFolder.empty()) shell::ProgramFolder = c.programFolder;
    EXPECT_EQ(points::SwitchParaOn(), ParaSwitch::Failed) << c.what;
    EXPECT_FALSE(Para()) << c.what;
    if (!c.message.empty()) {
      bool shown = false;
      for (const std::string& p : answers.Prompts()) shown = shown || p.rfind(c.message, 0) == 0;
      EXPECT_TRUE(shown) << c.what;
    }
    EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers) << c.what;
    EXPECT_TRUE(Has("CLC")) << c.what;
    EXPECT_FALSE(Has("MSR")) << c.what;
  }
}

TEST_F(RaceOptionsTest, AClassWithoutFactorEndsTheSwitchWithTheReportShown) {
  WriteRacers({{.name = "SMITH John", .group = "LW2", .run1 = 45.2f},
               {.name = "ODD Otto", .bib = "12", .group = "XX", .run1 = 50.0f}});
  const std::string racers = testsupport::ReadFileBytes(RacerFile());
  dialogs->Answer("Please Select National Race", "1");
  int viewerShown = 0;
  std::string shownReport;
  reports::ShowReportViewerModal = [&] {
    ++viewerShown;
    shownReport = testsupport::ReadFileBytes(reports::RptPath);
  };
  racefile::ShowRaceOptionsDialog = [] {
    points::LoadRaceOptions();
    if (points::SwitchParaOn() != ParaSwitch::Failed) points::CloseRaceOptions();
  };
  points::MainMenuRaceOptionsCommand();
  EXPECT_FALSE(Para());
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers);
  EXPECT_EQ(viewerShown, 1);
  EXPECT_NE(shownReport.find("     12 ODD Otto"), std::string::npos);
  EXPECT_TRUE(
      dialogs->WasAsked("Once Correction Made - Recheck Race Option to force reload of Factors"));
  EXPECT_EQ(StateLines()[9], "0");
  EXPECT_EQ(StateLines()[8], "1");
}

TEST_F(RaceOptionsTest, ARaceWithoutRacersRecordsTheParaEvent) {
  fs::remove(RacerFile());
  dialogs->Answer("Please Select National Race", "1");
  EXPECT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  points::CloseRaceOptions();
  EXPECT_EQ(StateLines()[9], "1");
  EXPECT_FALSE(fs::exists(RacerFile()));
}

TEST_F(RaceOptionsTest, TheLoadReadsTheStateFileAndTheCommandShowsNoReportWithoutOne) {
  testsupport::WriteFileBytes(race.file("SL1.MSR"),
                              "OP=x\r\n7\r\n0\r\n0\r\n1.0\r\n3\r\n0\r\n0\r\n1\r\n0\r\n 0 \r\n");
  points::LoadRaceOptions();
  EXPECT_TRUE(Para());
  EXPECT_EQ(shell::PointsListUsed, "3");
  EXPECT_EQ(StateLines()[1], "OP=" + RacerFile());  // written back for this race
  int viewerShown = 0;
  reports::ShowReportViewerModal = [&] { ++viewerShown; };
  racefile::ShowRaceOptionsDialog = [] { points::CloseRaceOptions(); };
  EXPECT_FALSE(points::RaceOptionsCommand());
  EXPECT_EQ(viewerShown, 0);
  EXPECT_EQ(StateLines()[8], "1");
}

TEST_F(RaceOptionsTest, TheInstalledHooksReachTheViewerAndThePicker) {
  points::InstallParaFactorHooks();
  points::FactorReportPending = true;
  ASSERT_TRUE(reports::ViewerUnloaded);
  reports::ViewerUnloaded();
  EXPECT_FALSE(points::FactorReportPending);
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  double factor = 0;
  ASSERT_TRUE(racers::ParaFactorOf);
  EXPECT_TRUE(racers::ParaFactorOf("LW2", factor));
  EXPECT_DOUBLE_EQ(factor, 0.85);
  EXPECT_TRUE(racers::ParaFactorOf("XX", factor));
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

}  // namespace
