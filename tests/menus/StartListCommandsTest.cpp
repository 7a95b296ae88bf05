// The report menu's start-list commands: the question before a new run-1 list deletes the
// later reports, a speed race's start-list menus, the race start list of a one-run speed
// race and the training times report behind a speed race's run-2 button.
#include "menus/StartListCommands.h"

#include "common/FileTests.h"
#include "menus/RaceMenusFixture.h"
#include "menus/SubMenuCommands.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;
// The report menu's form: each test opens its commands here, and Cancel and the exit command come
// back to it.
constexpr MenuForm kRpt = MenuForm::frmMenuRpt;

// Adds two things to the race-menu fixture: a check for a race file by its extension, and a count
// of how often the report viewer is asked for. The real viewer never opens, so a test learns from
// the count that a report reached its end.
class StartListCommands : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    // Installed after the base SetUp, so nothing done there can replace it. The hook captures this
    // and must not be called once the fixture is gone.
    reports::ShowReportViewer = [this] { ++viewerShows; };
  }
  bool Exists(const std::string& ext) const { return std::filesystem::exists(Path(ext)); }
  int viewerShows = 0;
};

// Each case writes a draw and perhaps a later report, runs the command and compares the files and
// menus with the table. An OFC without data must not raise the question; SD6 or CLC with data
// must.
TEST_F(StartListCommands, ANewRunOneListAsksOnlyWhenLaterReportsHoldData) {
  Header("D");  // a speed race: the list itself waits in the start-list menu
  struct Case {
    const char* name;
    const char* file;    // written with data, nullptr for none
    bool emptyFile;      // an empty OFC beside it
    const char* answer;  // "1" Continue, "0" Cancel
    bool asked, deleted;
  } cases[] = {
      {"no later report", nullptr, true, "1", false, false},
      {"SD6 with data, Continue", "SD6", false, "1", true, true},
      {"CLC with data, Cancel", "CLC", false, "0", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("DRW", "DRAW");
    if (c.file) Write(c.file, "DATA");
    if (c.emptyFile) Write("OFC", "");
    if (c.asked) dialogs.Answer("REPRINTING the Run1 Start List", c.answer, 1);
    // The number of prompts so far is also the index of the next one, so Prompts()[asked] below is
    // the first prompt raised by the command.
    const size_t asked = dialogs.Prompts().size();
    shell::ShowForm(kRpt);
    menus::MenuReportRun1StartList(kRpt);
    EXPECT_EQ(dialogs.Prompts().size() > asked, c.asked);
    if (c.asked) {
      EXPECT_NE(dialogs.Prompts()[asked].find("RE-CREATE ALL Reports"), std::string::npos);
      EXPECT_NE(dialogs.Prompts()[asked].find("SUGGESTED"), std::string::npos);
    }
    // The draw shares the fate of the later report: Continue deletes both, Cancel keeps both, and
    // with no question asked the draw stays.
    EXPECT_EQ(Exists("DRW"), !c.deleted);
    if (c.file) EXPECT_EQ(Exists(c.file), !c.deleted);
    const bool cancelled = c.answer[0] == '0';
    EXPECT_EQ(OnView(kRpt), cancelled) << "Cancel leaves the report menu as it was";
    EXPECT_EQ(OnView(MenuForm::frmMenuLstd), !cancelled);
    // The cases share one fixture, so forms and files are cleared by hand; a report left over from
    // one case could raise the question in the next.
    shell::UnloadForm(MenuForm::frmMenuLstd);
    shell::UnloadForm(kRpt);
    for (const char* ext : {"DRW", "SD6", "CLC", "OFC"}) std::filesystem::remove(Path(ext));
  }
}

// Runs the same command twice in one test, first with TwoRunSpeedRace set, where it opens a menu
// of lists, then with it cleared, where it writes the list at once.
TEST_F(StartListCommands, TheRaceStartListOfASpeedRaceByItsNumberOfRuns) {
  Header("D", "NAT");
  ThreeRacers();
  Jury("1234");
  Weather();
  // Sixty blanks and the X make 61 bytes, the length of one forerunner record.
  Write("FOR", std::string(60, ' ') + "X");
  racefile::TwoRunSpeedRace = true;
  shell::ShowForm(MenuForm::frmMenuLstd);
  menus::MenuShowRaceStartListsMenu(MenuForm::frmMenuLstd);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuLstd));
  EXPECT_TRUE(OnView(MenuForm::frmMenuLsts));
  EXPECT_EQ(shell::FormState(MenuForm::frmMenuLsts).mnuSub, common::GetResString(1057));
  menus::MenuExitRaceListsMenu(MenuForm::frmMenuLsts);
  EXPECT_TRUE(OnView(kRpt)) << "back to the report menu, not the speed lists";
  EXPECT_FALSE(Loaded(MenuForm::frmMenuLstd));

  racefile::TwoRunSpeedRace = false;
  // Without a menu in between, the command goes straight to the two option forms, so both need a
  // scripted answer.
  dialogs.Answer("frmOptRpt", "cmdOkay", 1);
  dialogs.Answer("frmOptSrt", "cmdOkay", 1);
  shell::ShowForm(MenuForm::frmMenuLstd);
  menus::MenuShowRaceStartListsMenu(MenuForm::frmMenuLstd);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuLsts));
  EXPECT_EQ(reports::RptId, "RACESTR1(N,N)");
  const std::string list = testsupport::ReadFileBytes(Path("RN1"));
  EXPECT_NE(list.find("START LIST"), std::string::npos);
  // With a single run, the heading must not name a run.
  EXPECT_EQ(list.find("1ST RUN"), std::string::npos);
  // The count covers the whole test: the two-run half opened menus alone, so the one view belongs
  // to this list.
  EXPECT_EQ(viewerShows, 1);
}

// In a speed race the run-2 command writes TRN and leaves RN2 unwritten.
TEST_F(StartListCommands, ASpeedRacesRunTwoButtonWritesTheTrainingTimes) {
  Header("D", "NAT");
  ThreeRacers();
  Jury("1234");
  Weather();
  Write("FOR", std::string(60, ' ') + "X");
  // Both option hooks do nothing, so the report is written with the settings already in place.
  results::ShowResultsColumnOptions = [] {};
  results::ShowResultsSortOptions = [] {};
  shell::ShowForm(kRpt);
  EXPECT_EQ(Caption(kRpt, "Command4"), common::GetResString(1079));
  menus::MenuReportRun2StartList(kRpt);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("TRN"));
  EXPECT_FALSE(Exists("RN2"));
  EXPECT_EQ(viewerShows, 1);
  EXPECT_FALSE(OnView(kRpt));
  EXPECT_TRUE(shell::MenuOpenFlags[kRpt]) << "the viewer comes back to the report menu";
}

}  // namespace
