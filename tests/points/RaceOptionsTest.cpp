// The race options: switching the para event on (factors loaded, classes checked, times
// factored, derived files deleted) and off, the failed activations, the race state file's
// lines 8 and 9, and the class-check report after the window.
#include "points/RaceOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "common/LineFiles.h"
#include "points/ParaFixture.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceDialogs.h"
#include "racefile/RaceStateFile.h"
#include "racers/RacerState.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"

namespace {

using paratest::Racer;
using points::ParaSwitch;
namespace fs = std::filesystem;

// Fixture for the para switch, with a small race of two racers. CalculatedRace builds the larger
// one that the write-failure tests start from, and the Expect helpers check the racer file and the
// state file apart from each other.
class RaceOptionsTest : public paratest::ParaTest {
 protected:
  void SetUp() override {
    ParaTest::SetUp();
    // SMITH has a class with a factor and BROWN has none, so one switch shows both a factored time
    // and one that must stay as entered.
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
    // Only whether the file exists matters to the tests; the text is a filler.
    testsupport::WriteFileBytes(race.file("SL1." + ext), "report\r\n");
  }
  bool Has(const std::string& ext) { return fs::exists(race.file("SL1." + ext)); }
  bool Para() { return points::RaceParaFactors().isParaActive(); }

  // Twelve racers of class LW2, their times as entered.
  void TwelveRacers() {
    std::vector<Racer> racers;
    for (int i = 1; i <= 12; ++i)
      racers.push_back({.name = "RACER " + std::to_string(i),
                        .bib = std::to_string(i),
                        .group = "LW2",
                        .run1 = 40.0f + static_cast<float>(i),
                        .run2 = 50.0f});
    WriteRacers(racers);
  }
  // The race calculated for two runs (its state file says so, CLC and OFC are there), a para
  // event with factored times or not, the options window loaded.
  void CalculatedRace(bool para) {
    TwelveRacers();
    if (para) {
      // A script of its own, so that this answer is not left behind for the switch under test.
      testsupport::ScriptedDialogs nat;
      nat.Answer("Please Select National Race", "1");
      ASSERT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
    }
    testsupport::WriteFileBytes(race.file("SL1.MSR"),
                                "OP=x\r\n7\r\n0\r\n0\r\n1.0\r\n3\r\n0\r\n1\r\n" +
                                    std::string(para ? "1" : "0") + "\r\n2\r\n 0 \r\n");
    PutRaceFile("CLC");
    PutRaceFile("OFC");
    points::ResetParaFactors();  // as opening the race clears the mark before the state file
    points::LoadRaceOptions();
    // These make sure the race really starts out calculated. A failed ASSERT in a helper leaves
    // only the helper, so the calling test would go on.
    ASSERT_FALSE(results::RecalcNeeded);
    ASSERT_EQ(results::CalcRunsDone, 2);
    ASSERT_EQ(Para(), para);
  }
  // Every racer's times are factored (class LW2, slalom 0.85), or every one's are as entered.
  void ExpectAllFactored(bool factored, const std::string& what) {
    // Fields 17 and 18 keep the times as entered, fields 15 and 16 hold the times with the factor,
    // and field 37 holds the factor itself. Racer 1 has 41.00 entered, so 34.85 when factored;
    // with a factor of 1 the pairs are equal.
    for (int r = 1; r <= 12; ++r) {
      EXPECT_EQ(Field(r, 37), factored ? "00.8500000" : "01.0000000") << what << ", racer " << r;
      EXPECT_EQ(Field(r, 15) == Field(r, 17), !factored) << what << ", racer " << r;
      EXPECT_EQ(Field(r, 16) == Field(r, 18), !factored) << what << ", racer " << r;
    }
  }
  // The state file as the next start reads it: the race needs calculation, with this mark.
  void ExpectNeedingCalculation(bool para, const std::string& what) {
    // Memory is cleared first, so what is checked next can only have come from the state file.
    results::ResetCalcState();
    points::ResetParaFactors();
    racefile::ReadRaceStateFile(RacerFile());
    EXPECT_TRUE(results::RecalcNeeded) << what;
    EXPECT_EQ(results::CalcRunsDone, 0) << what;
    EXPECT_EQ(Para(), para) << what;
  }
  std::vector<std::string> Temporaries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(race.folder()))
      if (entry.path().filename().string().find(".~") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(RaceOptionsTest, SwitchingOnInANationalRaceFactorsTheTimesAndDeletesDerivedFiles) {
  for (const char* ext : {"RN1", "RC1", "RN2", "CLC", "OFC", "SD7"}) PutRaceFile(ext);
  // Three blank weather records, so that the F-value has a place to be written to.
  testsupport::WriteFileBytes(race.file("SL1.WTH"), std::string(3 * 75, ' '));
  dialogs->Answer("Please Select National Race or Other Factor File", "1");
  points::LoadRaceOptions();
  EXPECT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  points::CloseRaceOptions();

  EXPECT_TRUE(Para());
  EXPECT_TRUE(Has("FAC"));
  // 45.20 x 0.85 = 38.42 in slalom. BROWN, without a class, stays at 50.00 further down.
  EXPECT_EQ(Field(1, 15), "038.42");
  EXPECT_EQ(Field(1, 37), "00.8500000");
  EXPECT_EQ(Field(2, 15), "050.00");
  EXPECT_TRUE(dialogs->WasAsked(
      "Racer's Times may have changed, MUST Re-run Calculations and Official Reports"));
  // Everything calculated from the changed times goes, while RN1 and RC1, checked next, are kept.
  for (const char* ext : {"RN2", "CLC", "OFC", "SD7"}) EXPECT_FALSE(Has(ext)) << ext;
  EXPECT_TRUE(Has("RN1"));
  EXPECT_TRUE(Has("RC1"));
  // The F-value fills the last four characters of the second 75-byte record, from offset 75 + 71 =
  // 146.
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
  // Taken after switching on, so the No below can be shown to leave the factored file unchanged to
  // the byte.
  const std::string factored = testsupport::ReadFileBytes(RacerFile());

  // Good for one asking only. The Yes added later is then used by the second switch.
  dialogs->Answer("Removing the PARA EVENT Indicator", "1", 1);  // No
  EXPECT_EQ(points::SwitchParaOff(), ParaSwitch::KeptOn);
  EXPECT_TRUE(Para());
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), factored);
  EXPECT_EQ(dialogs->Views().back().title, "Error Message");

  dialogs->Answer("Removing the PARA EVENT Indicator", "2");  // Yes
  EXPECT_EQ(points::SwitchParaOff(), ParaSwitch::Changed);
  EXPECT_FALSE(Para());
  // The time goes from 38.42 back to exactly 45.20, and the factor in field 37 returns to 1.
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
    // A table with a KK column, which the switch needs because the race's discipline is KK.
    return PutFile("KK Factors.txt", "Class,DH,SL,GS,SG,KK\r\nLW2,1,1,1,1,0.9\r\n");
  });
  dialogs->Answer("Please Select National Race", "2");  // Other File
  ASSERT_EQ(points::SwitchParaOn(), ParaSwitch::Changed);
  // During the para event a Kinder Kombi race has an F-value of 0; ending it brings back 870.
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
  // A folder that holds no national factor file, which makes reading it fail in the third case.
  const std::string noFolder = files.folder() + "none/";
  // The four ways out: the question cancelled, a discipline without factors, a file that cannot be
  // read, and no file picked. The cancel has no message to look for.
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
    // Stays set for the cases that follow, so a new case that needs the national file belongs
    // before this one.
    if (!c.programFolder.empty()) shell::ProgramFolder = c.programFolder;
    EXPECT_EQ(points::SwitchParaOn(), ParaSwitch::Failed) << c.what;
    EXPECT_FALSE(Para()) << c.what;
    if (!c.message.empty()) {
      bool shown = false;
      // The message has to start the prompt, because rfind with position 0 matches only there.
      // This allows for text after it, such as the error number.
      for (const std::string& p : answers.Prompts()) shown = shown || p.rfind(c.message, 0) == 0;
      EXPECT_TRUE(shown) << c.what;
    }
    EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers) << c.what;
    EXPECT_TRUE(Has("CLC")) << c.what;
    // A failed activation does not even create a state file, and the calculated results stay valid
    // because no time was changed.
    EXPECT_FALSE(Has("MSR")) << c.what;
  }
}

TEST_F(RaceOptionsTest, AClassWithoutFactorEndsTheSwitchWithTheReportShown) {
  // SMITH alone could be factored, but the one racer with class XX stops the switch, so neither
  // time may change.
  WriteRacers({{.name = "SMITH John", .group = "LW2", .run1 = 45.2f},
               {.name = "ODD Otto", .bib = "12", .group = "XX", .run1 = 50.0f}});
  const std::string racers = testsupport::ReadFileBytes(RacerFile());
  dialogs->Answer("Please Select National Race", "1");
  int viewerShown = 0;
  std::string shownReport;
  // The report is copied when the viewer opens, since the checks run after the command has
  // returned.
  reports::ShowReportViewerModal = [&] {
    ++viewerShown;
    shownReport = testsupport::ReadFileBytes(reports::RptPath);
  };
  // Plays the part of the window: load, switch, and close only if the switch did not fail. The
  // command then has to show the report itself.
  racefile::ShowRaceOptionsDialog = [] {
    points::LoadRaceOptions();
    if (points::SwitchParaOn() != ParaSwitch::Failed) points::CloseRaceOptions();
  };
  points::MainMenuRaceOptionsCommand();
  EXPECT_FALSE(Para());
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers);
  EXPECT_EQ(viewerShown, 1);
  // The line starts with the bib set right in its column, so the racer to correct can be found by
  // number.
  EXPECT_NE(shownReport.find("     12 ODD Otto"), std::string::npos);
  EXPECT_TRUE(
      dialogs->WasAsked("Once Correction Made - Recheck Race Option to force reload of Factors"));
  EXPECT_EQ(StateLines()[9], "0");
  EXPECT_EQ(StateLines()[8], "1");
}

TEST_F(RaceOptionsTest, ARaceWithoutRacersRecordsTheParaEvent) {
  fs::remove(RacerFile());
  dialogs->Answer("Please Select National Race", "1");
  // With no racers there are no times to factor. The switch still counts as a change, and the mark
  // is recorded without creating a racer file.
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
  // False, since no factor report is pending, so the viewer stays closed.
  EXPECT_FALSE(points::RaceOptionsCommand());
  EXPECT_EQ(viewerShown, 0);
  EXPECT_EQ(StateLines()[8], "1");
}

TEST_F(RaceOptionsTest, TheInstalledHooksReachTheViewerAndThePicker) {
  points::InstallParaFactorHooks();
  points::FactorReportPending = true;
  // Checks that the hook is set before calling it; calling an empty std::function would throw and
  // hide the reason for the failure.
  ASSERT_TRUE(reports::ViewerUnloaded);
  reports::ViewerUnloaded();
  EXPECT_FALSE(points::FactorReportPending);
  ASSERT_TRUE(ImportFactors(paratest::kFactors));
  double factor = 0;
  ASSERT_TRUE(racers::ParaFactorOf);
  EXPECT_TRUE(racers::ParaFactorOf("LW2", factor));
  EXPECT_DOUBLE_EQ(factor, 0.85);
  // A class that is not in the table still gives true, with a factor of 1.0, so the picker leaves
  // its times as they are. The switch itself refuses such a class.
  EXPECT_TRUE(racers::ParaFactorOf("XX", factor));
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

// The switch killed at a racer write (the sixth or the last of twelve), on or off: the racer
// file is the old one whole, and the state file says the race needs calculation, with the
// para mark its times still carry.
TEST_F(RaceOptionsTest, ASwitchKilledAtARacerWriteLeavesTheOldTimesAndTheRaceNeedingCalculation) {
  // The process ends at the write the hook refuses, as a kill would end it there.
  struct Killing : testsupport::ScriptedDialogs {
    int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
      // The refused write brings up the error dialog, and the process ends right there. _exit runs
      // no destructors and flushes no buffers, so no clean-up can tidy the files as it would after
      // an ordinary failure.
      if (view.prompt.find("Error #") != std::string::npos) _exit(9);
      return ScriptedDialogs::QueryBox(view, typed);
    }
  };
  for (const bool on : {true, false}) {
    // The number of writes let through before the refusal: 5 stops at the sixth racer, 11 at the
    // last of the twelve.
    for (const int passing : {5, 11}) {
      const std::string what =
          std::string(on ? "on" : "off") + ", killed at write " + std::to_string(passing + 1);
      // The race starts in the opposite state, so that the switch has something to change.
      CalculatedRace(!on);
      const std::string racers = testsupport::ReadFileBytes(RacerFile());
      // The child works on its own copy of memory but on the same files. The parent can therefore
      // look at what a killed program leaves on disk.
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Killing script;
        script.Answer("Please Select National Race", "1");
        script.Answer("Removing the PARA EVENT Indicator", "2");  // Yes
        // Set in the child only, so the parent's own writes in the next round are not refused.
        common::SetWriteFailure(RacerFile(), common::WriteFailureScope::OneWrite, passing);
        if (on) points::SwitchParaOn();
        else points::SwitchParaOff();
        // Keeps the child from returning into the test runner and repeating the remaining tests.
        // Status 0 also tells the parent that the switch ran to its end without being killed,
        // which fails the check for 9.
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status)) << what;
      EXPECT_EQ(WEXITSTATUS(status), 9) << what;
      // The old file is still whole at the last write too, so new records must not go into it one
      // at a time.
      EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers) << what;
      ExpectAllFactored(!on, what);
      ExpectNeedingCalculation(!on, what);
      // A killed switch may leave its temporary file behind. It is removed so the next round
      // starts without it.
      for (const std::string& name : Temporaries()) fs::remove(race.file(name));
    }
  }
}

// A racer write refused half way, or the mark of the state file before it: Ignore leaves
// every time and the mark as they were, the race needing calculation, nothing derived from
// the change (no F-value, no message, CLC kept); Retry completes the switch.
TEST_F(RaceOptionsTest, ASwitchWhoseWriteFailsChangesNoTimeOrCompletesOnRetry) {
  struct Case {
    const char* what;
    bool on;
    std::string failing;  // the file whose one write is refused
    // Counts the writes to that file that succeed first: 5 refuses the sixth, 0 the very first.
    int passing;
    const char* answer;  // to the error dialog
    ParaSwitch outcome;
  } cases[] = {
      {"on, racer write 6, Ignore", true, "SL1.RCR", 5, "0", ParaSwitch::WriteFailed},
      {"off, racer write 6, Ignore", false, "SL1.RCR", 5, "0", ParaSwitch::WriteFailed},
      {"on, last racer write, Ignore", true, "SL1.RCR", 11, "0", ParaSwitch::WriteFailed},
      {"on, the mark before the racers, Ignore", true, "SL1.MSR", 0, "0", ParaSwitch::WriteFailed},
      {"off, the mark before the racers, Ignore", false, "SL1.MSR", 0, "0",
       ParaSwitch::WriteFailed},
      {"on, racer write 6, Retry", true, "SL1.RCR", 5, "1", ParaSwitch::Changed},
      {"off, racer write 6, Retry", false, "SL1.RCR", 5, "1", ParaSwitch::Changed},
  };
  for (const Case& c : cases) {
    // Written before the race is set up, because setting up a para race may put the F-value into
    // this file.
    testsupport::WriteFileBytes(race.file("SL1.WTH"), std::string(3 * 75, ' '));
    CalculatedRace(!c.on);
    const std::string racers = testsupport::ReadFileBytes(RacerFile());
    const std::string weather = testsupport::ReadFileBytes(race.file("SL1.WTH"));
    const bool markRefused = c.failing == "SL1.MSR";
    testsupport::ScriptedDialogs script;
    script.Answer("Please Select National Race", "1");
    script.Answer("Removing the PARA EVENT Indicator", "2");  // Yes
    // Answers one error only. A second error would find no such answer, which fits a single
    // refused write that Retry gets past.
    script.Answer("Error #", c.answer, 1);
    // Armed after the race is set up, so that only the writes of the switch under test are
    // counted.
    common::SetWriteFailure(race.file(c.failing), common::WriteFailureScope::OneWrite, c.passing);
    EXPECT_EQ(c.on ? points::SwitchParaOn() : points::SwitchParaOff(), c.outcome) << c.what;
    common::SetWriteFailure("");
    EXPECT_TRUE(script.WasAsked("Device I/O error")) << c.what;
    EXPECT_TRUE(Temporaries().empty()) << c.what;
    EXPECT_EQ(common::OpenFileCount(), 0) << c.what;
    const bool changed = c.outcome == ParaSwitch::Changed;
    // A completed switch ends in the state asked for, a failed one in the state it began with.
    EXPECT_EQ(Para(), changed ? c.on : !c.on) << c.what;
    ExpectAllFactored(changed ? c.on : !c.on, c.what);
    EXPECT_EQ(script.WasAsked("MUST Re-run Calculations"), changed) << c.what;
    EXPECT_EQ(Has("CLC"), !changed) << c.what;
    if (!changed) {
      EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers) << c.what;
      EXPECT_EQ(testsupport::ReadFileBytes(race.file("SL1.WTH")), weather) << c.what;
    }
    // The state file is marked before any racer is written. If that mark is refused, the switch
    // stops with the times and the calculation untouched. If a racer write fails later, the mark
    // is already there and the race needs calculation although its times are the old ones.
    if (markRefused) {
      // Nothing could be recorded, so nothing was changed: the calculation still holds.
      EXPECT_FALSE(results::RecalcNeeded) << c.what;
      EXPECT_EQ(results::CalcRunsDone, 2) << c.what;
      continue;
    }
    EXPECT_TRUE(results::RecalcNeeded) << c.what;
    ExpectNeedingCalculation(changed ? c.on : !c.on, c.what);
  }
}

}  // namespace
