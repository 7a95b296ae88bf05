// The reprint menu: entries offered by the files the race has (an empty file too), the
// league and ski cross captions, and the run lists' compressed or full choice.
#include "menus/ReprintCommands.h"

#include "menus/RaceMenusFixture.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;
// Checks the reprint menu against the files on disk: showing the form enables its entries, and a
// command then hands a path to the report viewer. The viewer is replaced by a hook that keeps each
// path, so a test compares the last one with the file it expects. Files written earlier in a test
// stay on disk, so a test that shows the menu again relies on what is still there.
constexpr MenuForm kPrt = MenuForm::frmMenuRePrt;

class ReprintCommands : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    // The path is kept as it stands at the moment of the call, so a later report cannot alter an
    // earlier entry.
    reports::ShowReportViewer = [this] { shown.push_back(reports::RptPath); };
  }
  // Gives a text when nothing was shown, so a test can compare directly without reading the back
  // of an empty vector.
  std::string Shown() const { return shown.empty() ? "<none>" : shown.back(); }
  std::vector<std::string> shown;
};

TEST_F(ReprintCommands, EntriesAreOfferedByTheFilesTheRaceHas) {
  Header("S");
  Write("LST", "");  // empty, still there
  Write("TRN", "TRAINING\r\n");
  shell::ShowForm(kPrt);
  for (const char* name : {"Command1", "mnuLst", "Command7", "mnuTrn", "Command8"})
    EXPECT_TRUE(Enabled(kPrt, name)) << name;
  for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command6", "Command9",
                           "Command10", "Command11", "mnuOfc"})
    EXPECT_FALSE(Enabled(kPrt, name)) << name;
  EXPECT_EQ(Caption(kPrt, "Command10"), "<design>");
  menus::MenuReprintCompetitorList(kPrt);
  EXPECT_EQ(Shown(), Path("LST"));
  EXPECT_FALSE(Loaded(kPrt));
  EXPECT_TRUE(shell::MenuOpenFlags[kPrt]) << "the viewer comes back to the reprint menu";
}

TEST_F(ReprintCommands, LeagueAndSkiCrossCaptionTheirResults) {
  Header("S", "LGR");
  Write("RGR", "TEAMS\r\n");
  shell::ShowForm(kPrt);
  EXPECT_EQ(Caption(kPrt, "Command10"), common::GetResString(1449));
  EXPECT_EQ(Caption(kPrt, "Command11"), "LEAGUE &TEAM REPORT");
  EXPECT_TRUE(Enabled(kPrt, "Command11"));
  // The race has no OFC file, so for a league race the official results have to come from RGR.
  menus::MenuReprintOfficialResults(kPrt);
  EXPECT_EQ(Shown(), Path("RGR"));
  shell::UnloadForm(kPrt);
  Header("SX", "FIS");
  shell::ShowForm(kPrt);
  EXPECT_EQ(Caption(kPrt, "Command10"), "&QUALIFICATION ROUND RESULTS");
  // RGR from the league part is still on disk, but it does not enable the entry for a ski cross
  // race.
  EXPECT_FALSE(Enabled(kPrt, "Command11")) << "no OFC file";
}

TEST_F(ReprintCommands, RunListsCompressedOrFull) {
  Header("S");
  Write("RN1", "LIST\r\n");
  Write("RN2", "LIST\r\n");
  // The two runs differ when Yes is answered and no compressed list exists: run 1 falls back to
  // RN1, run 2 is refused even though RN2 is there.
  struct Case {
    const char* name;
    void (*command)(MenuForm);
    const char* answer;  // "1" Yes, "0" No
    const char* compressed;
    const char* shows;  // nullptr: nothing shown
    bool refused;       // text 1107
  } cases[] = {
      {"run 1 Yes without RC1", menus::MenuReprintRun1List, "1", nullptr, "RN1", false},
      {"run 1 Yes with RC1", menus::MenuReprintRun1List, "1", "RC1", "RC1", false},
      {"run 2 Yes without RC2", menus::MenuReprintRun2List, "1", nullptr, nullptr, true},
      {"run 2 No with RC2", menus::MenuReprintRun2List, "0", "RC2", "RN2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case writes RC1 and the last one RC2, so both are removed to let each case start
    // with only its own file.
    for (const char* ext : {"RC1", "RC2"}) std::filesystem::remove(Path(ext));
    // Written empty on purpose: an empty compressed list is still the one shown.
    if (c.compressed) Write(c.compressed, "");
    shown.clear();
    dialogs.Answer("View Compressed Start List", c.answer, 1);
    const size_t asked = dialogs.Prompts().size();
    shell::ShowForm(kPrt);
    (c.command)(kPrt);
    EXPECT_EQ(Shown(), c.shows ? Path(c.shows) : "<none>");
    // The question itself adds one prompt and a refusal adds another. From 3 prompts before the
    // command, 4 mean only the question was asked and 5 mean it was refused.
    EXPECT_EQ(dialogs.Prompts().size() > asked + 1, c.refused);
    if (c.refused) {
      EXPECT_NE(dialogs.Prompts().back().find("File Does not Exists"), std::string::npos);
      EXPECT_TRUE(OnView(kPrt));
    }
  }
}

}  // namespace
