// Whole-file writes under a failing disk: for each command, a write failure injected into
// each file it writes leaves that file's old bytes, shows the error and makes the command
// report failure.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RaceCalcFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "league/LeagueFile.h"
#include "output/ResultDataFiles.h"
#include "racefile/RaceCopy.h"
#include "racefile/RaceStateFile.h"
#include "reports/ReportOptionFiles.h"
#include "results/RaceCalc.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "startorder/DrawFile.h"

namespace {

namespace fs = std::filesystem;
using calctest::CalcRacer;

class WholeFileWritesTest : public calctest::CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    dialogs.Answer("National Points List", "1234");
    dialogs.Answer("FIS List Used", "7");
    dialogs.Answer("INFORMATION FOR TECHNICAL DELEGATE", "1");
    dialogs.Answer("Error #", "0");  // Ignore
    output::InstallResultDataStep();
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    results::ShowResultsSortOrder = [] {};
    WriteForerunners();
    WriteCalcRacers({{"WINNER, ANNA", "12.50", 100.00f},
                     {"SECOND, BEA", "30.00", 105.00f},
                     {"DNF, CARLA", "5.00", 0, 0, "DNF"},
                     {"THIRD, DORA", "45.25", 106.10f}});
  }
  void TearDown() override {
    results::ResetResultsCommand();
    CalcTest::TearDown();
  }
  void WriteForerunners() {
    std::string bytes;
    for (int r = 1; r <= 9; ++r) {
      std::string record(61, ' ');
      record.replace(0, 12, "FORERUNNER " + std::to_string(r));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }
  // A calculation and its official results, so every file the commands write has old bytes.
  void CalculatedRace() {
    results::RACECALC(true);
    ASSERT_FALSE(results::RptCancel);
    results::ResultsReport({}, "N", true, false);
    ASSERT_FALSE(results::RptCancel);
    testsupport::WriteFileBytes(Path("DRW"), "OLD DRAW\r\n");
    testsupport::WriteFileBytes(Path("INC"), "OLD\r\n");
    testsupport::WriteFileBytes(Path("LGR"), "OLD LEAGUE");
    fs::create_directories(dir.path() / "other");
    testsupport::WriteFileBytes(OtherRace(), "OLD RACERS");
  }
  std::string OtherRace() const { return (dir.path() / "other" / "SL2.RCR").string(); }
  // The full disk told in a prompt from the first'th on.
  bool ErrorShown(size_t first) const {
    const std::vector<std::string>& prompts = dialogs.Prompts();
    for (size_t i = first; i < prompts.size(); ++i)
      if (const std::string& p = prompts[i];
          p.find("Disk full") != std::string::npos || p.find("Error #  61") != std::string::npos)
        return true;
    return false;
  }
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
      if (entry.path().string().find(".~") != std::string::npos)
        names.push_back(entry.path().string());
    return names;
  }
};

TEST_F(WholeFileWritesTest, AFailedWriteKeepsTheOldFileAndFailsTheCommand) {
  const auto trapped = [](const std::function<void()>& step) {
    return common::TrapErrors("WholeFileWritesTest", step);
  };
  const auto calculate = [] {
    results::RACECALC(true);
    return !results::RptCancel;
  };
  const auto official = [] {
    results::ResultsReport({}, "N", true, false);
    return !results::RptCancel;
  };
  struct Case {
    const char* command;
    std::string file;  // the file whose writes fail
    std::function<bool()> run;
  };
  const std::vector<Case> cases = {
      {"calculate", Path("CLC"), calculate},
      {"calculate", Path("SD2"), calculate},
      {"calculate", Path("MSR"), calculate},
      {"official results", Path("OFC"), official},
      {"official results", Path("SD6"), official},
      {"official results", Path("SD3"), official},
      {"official results", Path("SD7"), official},
      {"official results", Path("MSR"), official},
      {"XML output's re-sort", Path("SD7"),
       [&] { return common::SortDelimitedFile(Path("SD7"), ";", 5, 3, "A"); }},
      {"draw file", Path("DRW"),
       [] {
         startorder::WriteDrawFile();
         return !results::RptCancel;
       }},
      {"include options", Path("INC"),
       [&] { return trapped([] { reports::WriteIncludeOptions("NC"); }); }},
      {"league save", Path("LGR"), [] { return league::SaveLeagueFile(); }},
      {"copy race", OtherRace(),
       [&] { return racefile::CopyRaceComponent(RacerPath(), OtherRace(), "RCR", ""); }},
      {"race state file", Path("MSR"),
       [&] { return trapped([&] { shell::WriteRaceStateFile(RacerPath()); }); }},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.command) + " / " + fs::path(c.file).filename().string();
    CalculatedRace();
    const std::string before = testsupport::ReadFileBytes(c.file);
    ASSERT_FALSE(before.empty()) << what;
    const size_t asked = dialogs.Prompts().size();
    common::SetWriteFailure(c.file);
    EXPECT_FALSE(c.run()) << what;
    common::SetWriteFailure("");
    EXPECT_EQ(testsupport::ReadFileBytes(c.file), before) << what;
    EXPECT_TRUE(ErrorShown(asked)) << what;
    EXPECT_TRUE(Temporaries().empty()) << what;
    EXPECT_EQ(common::OpenFileCount(), 0) << what;
  }
}

// A calculation that could not write its report or data file does not count as done: the
// old files stay, and the next official results refuse them.
TEST_F(WholeFileWritesTest, AFailedCalculationLeavesNoCalculationThatPasses) {
  CalculatedRace();
  common::SetWriteFailure(Path("SD2"));
  results::RACECALC(true);
  common::SetWriteFailure("");
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_TRUE(results::RecalcNeeded);
  results::ResultsReport({}, "N", true, false);
  EXPECT_TRUE(results::RptCancel);
}

}  // namespace
