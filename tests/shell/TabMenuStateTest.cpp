// The tabbed menu's buttons by the race: the calculation and results buttons by the
// start lists that hold data, the reprint buttons by the report files present (empty ones
// too), the ski cross ladder buttons, the unofficial results page's title and the report
// captions by race kind; nothing in the classic look.
#include "shell/TabMenuState.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/MenuState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using shell::MenuForm;

// Sets up a national slalom with an empty folder, so a test starts without start lists or reports
// and writes just the files it needs. The reset comes first in SetUp because the look, the race
// and the loaded form are set on top of it.
class TabMenuState : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    shell::TabLook = true;
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceLevel = "NAT";
    racefile::RaceDiscipline = " S";
    racefile::RaceCodex = "NAT1234";
    shell::LoadForm(MenuForm::frmMenuTab);
  }
  void TearDown() override { testsupport::ResetAllState(); }

  // The name is built from the same SL1 that SetUp stores in RaceName, so the two must change
  // together for the menu to find the files.
  void Write(const std::string& extension, const std::string& bytes) {
    testsupport::WriteFileBytes(dir.file("SL1." + extension), bytes);
  }
  // A control without an entry counts as disabled, while an entry whose enabled value was never
  // set counts as enabled.
  static bool Enabled(const std::string& name) {
    const shell::ControlState* c = shell::FindControl(MenuForm::frmMenuTab, name);
    return c && c->enabled.value_or(true);
  }
  // Here a control without an entry counts as shown, the reverse of Enabled; only a stored false
  // makes it hidden.
  static bool Shown(const std::string& name) {
    const shell::ControlState* c = shell::FindControl(MenuForm::frmMenuTab, name);
    return !c || c->visible.value_or(true);
  }
  // Gives empty text both for a missing control and for one whose caption was never set.
  static std::string Caption(const std::string& name) {
    const shell::ControlState* c = shell::FindControl(MenuForm::frmMenuTab, name);
    return c && c->caption ? *c->caption : "";
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

// What counts is that the file has bytes in it: an empty RN1 leaves the calculation button off,
// yet is enough for the reprint button. With RN1 alone the one-run buttons are on and the two-run
// buttons off.
TEST_F(TabMenuState, StartListsWithDataEnableTheCalculationAndResultsButtons) {
  struct Case {
    const char* rn1;  // nullptr: no file
    const char* rn2;
    bool oneRun, twoRun;
  } cases[] = {
      {nullptr, nullptr, false, false},
      {"", "", false, false},  // created but empty
      {"list", nullptr, true, false},
      {"list", "list", true, true},
  };
  for (const Case& c : cases) {
    // Each case starts without either file. Removing a file that does not exist is no error, so
    // the first pass needs no check.
    std::filesystem::remove(dir.file("SL1.RN1"));
    std::filesystem::remove(dir.file("SL1.RN2"));
    if (c.rn1) Write("RN1", c.rn1);
    if (c.rn2) Write("RN2", c.rn2);
    // With false no warning is wanted, and the answer is true even in the cases without a start
    // list.
    EXPECT_TRUE(shell::RefreshTabMenuRun1ListReady(false));
    for (const char* name : {"Clc1RR", "Ufc1RN", "Ofc1RN"})
      EXPECT_EQ(Enabled(name), c.oneRun) << name;
    for (const char* name : {"Clc2RR", "Ufc2RN", "Ofc2RN"})
      EXPECT_EQ(Enabled(name), c.twoRun) << name;
    // The reprint of the run-1 list needs the file only, empty or not.
    EXPECT_EQ(Enabled("RprRN1"), c.rn1 != nullptr);
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
}

// With true the same refresh also warns and reports failure when no list has data. The run-1 list
// alone is enough to satisfy it.
TEST_F(TabMenuState, TheWarningOfMissingStartListsAnswersFalse) {
  EXPECT_FALSE(shell::RefreshTabMenuRun1ListReady(true));
  EXPECT_TRUE(dialogs.WasAsked("Must Generate Run 1 and / or Run 2 Start Lists First"));
  Write("RN1", "list");
  // A second script, so the check for no prompts covers just the call after the list was written
  // and not the warning above.
  testsupport::ScriptedDialogs again;
  EXPECT_TRUE(shell::RefreshTabMenuRun1ListReady(true));
  EXPECT_TRUE(again.Prompts().empty());
}

// The run-1 list has data throughout, so the disabled button is due to the discipline alone.
// Changing it to giant slalom and refreshing again reverses both effects, which shows that the
// state is worked out afresh and not only switched one way.
TEST_F(TabMenuState, SkiCrossShowsTheLadderButtonsAndCalculatesNoOneRunRace) {
  Write("RN1", "list");
  racefile::RaceDiscipline = "SX";
  shell::RefreshTabMenuRun1ListReady(false);
  EXPECT_FALSE(Enabled("Clc1RR"));
  EXPECT_TRUE(Shown("OutLdr"));
  EXPECT_TRUE(Shown("RptLdr"));
  racefile::RaceDiscipline = " G";
  shell::RefreshTabMenuRun1ListReady(false);
  EXPECT_TRUE(Enabled("Clc1RR"));
  EXPECT_FALSE(Shown("OutLdr"));
}

TEST_F(TabMenuState, ReprintButtonsFollowTheReportFiles) {
  Write("LST", "");
  Write("TRN", "report");
  Write("RGR", "league");
  Write("PTS", "points");
  shell::RefreshTabMenuRun1ListReady(false);
  EXPECT_TRUE(Enabled("RprLST")) << "an empty file counts";
  EXPECT_TRUE(Enabled("RprTRN"));
  // No OFC file was written; the RGR file alone turns this button on.
  EXPECT_TRUE(Enabled("RprOFC")) << "the league team report";
  EXPECT_TRUE(Enabled("RprPTS"));
  EXPECT_FALSE(Enabled("RprCLC"));
  EXPECT_FALSE(Enabled("RprLBL"));
  // The points list stays offered after its file has gone.
  std::filesystem::remove(dir.file("SL1.PTS"));
  std::filesystem::remove(dir.file("SL1.TRN"));
  // Both files are gone by now, but only the TRN button follows. A refresh can turn that one off,
  // whereas the PTS button keeps the state it had.
  shell::RefreshTabMenuRun1ListReady(false);
  EXPECT_TRUE(Enabled("RprPTS"));
  EXPECT_FALSE(Enabled("RprTRN"));
}

// The mode is looked at first: outside unofficial mode only the REC codex changes the title. In
// unofficial mode the league level replaces the general title, and ski cross within a league
// replaces the league title in turn.
TEST_F(TabMenuState, TheResultsPageTitleFollowsTheModeAndTheRace) {
  struct Case {
    bool unofficial;
    const char* level;
    const char* discipline;
    const char* codex;
    const char* title;
  } cases[] = {
      {false, "NAT", " S", "NAT1234", "Results Menu"},
      {false, "NAT", " S", "REC1234", "OFFICIAL RESULTS"},
      {true, "NAT", " S", "NAT1234", "Un-Official Results Menu"},
      {true, "LGR", " S", "NAT1234", "Racer Reports Menu"},
      {true, "LGR", "SX", "NAT1234", "Qualification Round Menu"},
  };
  for (const Case& c : cases) {
    results::UnofficialMode = c.unofficial;
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    racefile::RaceCodex = c.codex;
    shell::RefreshTabMenuRun1ListReady(false);
    EXPECT_EQ(Caption(shell::TitleControl(12)), c.title);
  }
}

// The league level wins over ski cross for the results caption, as LGR with SX gives the league
// text and FIS with SX the qualification text. Downhill has a single start list and so no run
// number. The ampersand marks the access key, so it is part of the expected text.
TEST_F(TabMenuState, ReportCaptionsFollowTheRaceKind) {
  struct Case {
    const char* level;
    const char* discipline;
    const char* codex;
    const char* ls1;
    const char* ufc;
    const char* ofc;
  } cases[] = {
      {"NAT", " D", "NAT1234", "START &LIST", "RESULTS (&UN-OFFICIAL) No Race Points",
       "&OFFICIAL RESULTS REPORT"},
      {"NAT", " S", "REC1234", "RUN &1 START LIST", "&UNOFFICIAL RECREATIONAL RESULTS",
       "&OFFICIAL RESULTS REPORT"},
      {"LGR", "SX", "NAT1234", "RUN &1 START LIST", "&LEAGUE RACER REPORTS", "LEAGUE &TEAM REPORT"},
      {"FIS", "SX", "NAT1234", "RUN &1 START LIST", "&QUALIFICATION ROUND RESULTS",
       "&OFFICIAL RESULTS REPORT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + c.discipline);
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    racefile::RaceCodex = c.codex;
    shell::SetTabReportButtons();
    EXPECT_EQ(Caption("RptLS1"), c.ls1);
    EXPECT_EQ(Caption("RptUFC"), c.ufc);
    EXPECT_EQ(Caption("RptOFC"), c.ofc);
  }
  // A recreational race turned into a normal one keeps the reprint caption it had.
  EXPECT_EQ(Caption("RprUFC"), "&QUALIFICATION ROUND RESULTS");
  // The caption is first set by a recreational codex and then left alone by a normal one. Without
  // the first call it would still be the qualification text from the last case above.
  racefile::RaceLevel = "NAT";
  racefile::RaceDiscipline = " S";
  racefile::RaceCodex = "REC1";
  shell::SetTabReportButtons();
  racefile::RaceCodex = "NAT1234";
  shell::SetTabReportButtons();
  EXPECT_EQ(Caption("RprUFC"), "&UNOFFICIAL RECREATIONAL RESULTS");
  EXPECT_FALSE(Shown("RptLdr"));
  EXPECT_TRUE(Shown("OutLdr")) << "only the report's ladder button is hidden";
}

// Start lists are missing and the warning is asked for, yet the answer is true and no prompt
// appears, because the look is tested before anything else has an effect.
TEST_F(TabMenuState, TheClassicLookChangesNothing) {
  shell::TabLook = false;
  // SetUp loaded the form, so it is unloaded here; the checks below would then notice a call that
  // loads it again or stores a control entry.
  shell::UnloadForm(MenuForm::frmMenuTab);
  EXPECT_TRUE(shell::RefreshTabMenuRun1ListReady(true));
  shell::SetTabReportButtons();
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_FALSE(shell::FormState(MenuForm::frmMenuTab).loaded);
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuTab).controls.empty());
}

}  // namespace
