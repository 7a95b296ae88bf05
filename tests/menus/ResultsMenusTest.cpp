// The official and unofficial results menus' print commands: the kind each passes, the
// recreational codex sent to the unofficial writer, the files the unofficial results need,
// and where a cancelled report leaves the operator.
#include "menus/ResultsMenus.h"

#include "common/FileTests.h"
#include "menus/CommandAvailability.h"
#include "menus/RaceMenusFixture.h"
#include "menus/ReportCommands.h"
#include "menus/TabMenu.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "shell/MenuNavigation.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/SXRankStore.h"
#include "support/TempDir.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;
// Runs the print commands of the official and unofficial results menus and finds out which writer
// each reaches and with what arguments. A hook stands in for the unofficial writer and records its
// calls; the official path is recognised by its report id, its refusal or the files it leaves. The
// last two tests reset the results command to drop that hook and let the program's own writer
// produce the files. The mode and training flags are shared state that outlives a command, so
// tests set them on purpose before a call.
constexpr MenuForm kOfc = MenuForm::frmMenuOfc;
constexpr MenuForm kUfc = MenuForm::frmMenuUfc;

class ResultsMenus : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    // Keeps the kind, Y or N for one run, and the mode at the moment of the call, so "NN official"
    // is kind N, two runs, with the unofficial mode off.
    results::RunUnofficialResults = [this](const std::string& kind, bool oneRun) {
      unofficial.push_back(kind + (oneRun ? "Y" : "N") +
                           (results::UnofficialMode ? " unofficial" : " official"));
    };
    reports::ShowReportViewer = [] {};
  }
  // Writes both start lists, so one-run and two-run prints are both possible. The codex goes into
  // the jury file only; racefile::RaceCodex is not set here.
  void Race(const std::string& discipline, const std::string& level, const std::string& codex) {
    Header(discipline, level);
    ThreeRacers();
    Weather();
    Jury(codex);
    Write("RN1", "LIST\r\n");
    Write("RN2", "LIST\r\n");
  }
  bool Exists(const std::string& ext) const { return std::filesystem::exists(Path(ext)); }
  std::vector<std::string> unofficial;
};

TEST_F(ResultsMenus, OfficialResultsTakeTheirKindFromTheDisciplineAlone) {
  // Without a calculation a speed race's refusal drops the result files, a technical
  // race's keeps them; the training times would have been written without refusal.
  struct Case {
    const char* name;
    const char* discipline;
    bool trainingChosen;
    bool filesKept;
  } cases[] = {
      {"slalom: N", "S", false, true},
      {"downhill: Y", "D", false, false},
      {"downhill after a training choice: still Y", "D", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race(c.discipline, "FIS", "1234");
    // This file is the witness for the kind: the slalom's refusal keeps it, the downhill's drops
    // it.
    Write("SD6", "DATA");
    // A training choice belongs to the unofficial menu. If the official command followed it, the
    // third case would write TRN instead of being refused.
    menus::UfcTrainingReport = c.trainingChosen;
    results::UnofficialMode = true;
    const size_t asked = dialogs.Prompts().size();
    shell::ShowForm(MenuForm::frmMenuRpt);
    // The report menu is unloaded again, so finding it on view below proves that the command
    // opened it.
    shell::UnloadForm(MenuForm::frmMenuRpt);
    shell::ShowForm(kOfc);
    menus::MenuPrintOfficialTwoRun(kOfc);
    EXPECT_FALSE(results::UnofficialMode);
    ASSERT_GT(dialogs.Prompts().size(), asked);
    EXPECT_TRUE(results::RptCancel);
    EXPECT_EQ(Exists("SD6"), c.filesKept);
    EXPECT_FALSE(Exists("TRN"));
    EXPECT_TRUE(unofficial.empty());
    // Refused: the official menu is left for the report menu.
    EXPECT_FALSE(Loaded(kOfc));
    EXPECT_TRUE(OnView(MenuForm::frmMenuRpt));
    shell::UnloadForm(MenuForm::frmMenuRpt);
  }
}

TEST_F(ResultsMenus, ARecreationalCodexOfEightGoesToTheUnofficialWriter) {
  // "REC12345" has the eight characters needed for the unofficial writer. "REC" alone begins the
  // same way but is too short, so it takes the official path like an ordinary codex.
  struct Case {
    const char* codex;
    const char* sent;  // to the unofficial writer, nullptr for none
  } cases[] = {{"REC12345", "NN official"}, {"REC", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codex);
    unofficial.clear();
    // Cleared so that an id left by an earlier case cannot pass for this one's.
    reports::RptId.clear();
    Race("S", "NAT", c.codex);
    // The empty codex case loses the whole jury file, so the command is stopped by the
    // missing-data message before it picks a writer.
    if (!*c.codex) std::filesystem::remove(Path("JRY"));
    shell::ShowForm(kOfc);
    menus::MenuPrintOfficialTwoRun(kOfc);
    if (!*c.codex) {
      EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
      EXPECT_TRUE(OnView(kOfc)) << "the window untouched";
      // Skips the unloading below and so leaves the official menu loaded; as the last case it
      // disturbs no other.
      continue;
    }
    if (c.sent) {
      ASSERT_EQ(unofficial.size(), 1u);
      EXPECT_EQ(unofficial[0], c.sent);
      EXPECT_NE(reports::RptId, "RACERSLT(N)");
    } else {
      EXPECT_TRUE(unofficial.empty());
      EXPECT_EQ(reports::RptId, "RACERSLT(N)") << "the official results writer";
    }
    shell::UnloadForm(kOfc);
    shell::UnloadForm(kUfc);
    shell::UnloadForm(MenuForm::frmMenuRpt);
  }
}

TEST_F(ResultsMenus, UnofficialResultsNeedTheWeatherOutsideLeagueRaces) {
  struct Case {
    const char* level;
    bool runs;
  } cases[] = {{"LGR", true}, {"NAT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    unofficial.clear();
    Race("S", c.level, "1234");
    // Race has just written the weather file, so it is taken away afterwards and is the only thing
    // missing.
    std::filesystem::remove(Path("WTH"));
    results::UnofficialMode = true;
    shell::ShowForm(kUfc);
    menus::MenuPrintUnofficialOneRun(kUfc);
    EXPECT_EQ(unofficial.size(), c.runs ? 1u : 0u);
    if (c.runs) EXPECT_EQ(unofficial[0], "NY unofficial");
    else EXPECT_TRUE(dialogs.WasAsked("WEATHER INFORMATION MISSING"));
    // The menu must be gone only after a print; for the refused case this line makes no claim.
    EXPECT_FALSE(OnView(kUfc) && c.runs);
    shell::UnloadForm(kUfc);
  }
}

TEST_F(ResultsMenus, ASpeedRaceChosenAsTrainingPrintsTrainingTimesUnofficially) {
  Race("SG", "NAT", "1234");
  // The choice stays on for both races below, so the second one shows that a slalom ignores it and
  // passes N.
  menus::UfcTrainingReport = true;
  menus::MenuPrintUnofficialTwoRun(kUfc);
  ASSERT_EQ(unofficial.size(), 1u);
  // T is the training kind and N stands for two runs. It reads official because this test never
  // turns the unofficial mode on and the print command does not do so itself.
  EXPECT_EQ(unofficial[0], "TN official");
  Race("S", "NAT", "1234");
  unofficial.clear();
  menus::MenuPrintUnofficialTwoRun(kUfc);
  ASSERT_EQ(unofficial.size(), 1u);
  EXPECT_EQ(unofficial[0], "NN official") << "a technical race has no training kind";
}

TEST_F(ResultsMenus, TheMenusTitlesAndItemsByModeAndStartLists) {
  Race("S", "NAT", "1234");
  // Only the two-run item depends on RN2, so Command2 is disabled while Command3 stays enabled on
  // the run-1 list.
  std::filesystem::remove(Path("RN2"));
  results::UnofficialMode = true;
  shell::ShowForm(kUfc);
  EXPECT_EQ(Caption(kUfc, "lblTitle"), "Un-Official Results Menu");
  EXPECT_EQ(Caption(kUfc, "mnuUfc"), "&Un-Official Results Menu");
  EXPECT_FALSE(Enabled(kUfc, "Command2"));
  EXPECT_TRUE(Enabled(kUfc, "Command3"));
  EXPECT_FALSE(dialogs.WasAsked("Must Generate Run 1"));
  // The form is unloaded so that its title and items are worked out again for the new mode and
  // files.
  shell::UnloadForm(kUfc);
  results::UnofficialMode = false;
  // An emptied run-1 list counts as missing: the one-run item is disabled too, and showing the
  // menu now asks for the list.
  Write("RN1", "");
  shell::ShowForm(kUfc);
  EXPECT_EQ(Caption(kUfc, "lblTitle"), "Results Menu");
  EXPECT_EQ(Caption(kUfc, "mnuUfc"), "R&esults Menu");
  EXPECT_FALSE(Enabled(kUfc, "Command3"));
  EXPECT_TRUE(dialogs.WasAsked("Must Generate Run 1"));
}

TEST_F(ResultsMenus, TheUnofficialWriterStoresARecreationalRacesOfficialResults) {
  results::ResetResultsCommand();  // the program's own unofficial results run
  // The option forms are replaced again after the reset, so the real writer runs without opening a
  // window.
  results::ShowResultsColumnOptions = [] {};
  results::ShowResultsSortOptions = [] {};
  Race("S", "NAT", "REC12345");
  Write("FOR", std::string(60, ' ') + "X");
  // Starts in the wrong mode on purpose. The result must still be stored as OFC, so the official
  // command has to clear the mode before the unofficial writer chooses its file.
  results::UnofficialMode = true;
  shell::ShowForm(kOfc);
  menus::MenuPrintOfficialTwoRun(kOfc);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("OFC"));
  EXPECT_FALSE(Exists("UFC"));
}

TEST_F(ResultsMenus, ASkiCrossQualificationRoundListsByRankInBothLooks) {
  for (const bool tabLook : {false, true}) {
    SCOPED_TRACE(tabLook ? "tab look" : "classic look");
    results::ResetResultsCommand();  // the program's own unofficial results run
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    results::ShowResultsSortOrder = [] {};
    shell::TabLook = tabLook;
    Race("SX", "NAT", "1234");
    Write("FOR", std::string(60, ' ') + "X");
    // Two racers on one time, the later starter first by time alone; one out.
    std::string racers;
    // ALPHA and BRAVO tie at 45.00 and CHARLIE leads with 44.00, so the expected order is CHARLIE,
    // ALPHA, BRAVO, with the tie settled by the operator and not by time.
    const struct {
      const char* name;
      const char* bib;
      float time;
      const char* status;
    } field[] = {{"ALPHA Anna", "1", 45.0f, "   "},
                 {"BRAVO Berta", "2", 45.0f, "   "},
                 {"CHARLIE Carla", "3", 44.0f, "   "},
                 {"DELTA Dora", "4", 0, "DNF"}};
    for (const auto& f : field) {
      openfix::Racer r;
      r.name = f.name;
      r.bib = r.start1 = f.bib;
      r.run1 = f.time;
      // Three characters for run 1 are followed by three blanks, so DELTA's field reads "DNF" and
      // then blanks.
      r.statuses = std::string(f.status) + "   ";
      racers += openfix::CurrentRecord(r);
    }
    // Replaces the three racers that Race wrote with the four above.
    Write("RCR", racers);
    dialogs.Answer("Please indicate which report", "2");  // total
    dialogs.Answer("Warning: LADDER", "1");
    dialogs.Answer("Indicate the Number of Competitors", "1");
    dialogs.Answer("Please Pick The Correct Type", "1");
    // Bibs 1 and 2 share the time, and the answer "1,2" puts ALPHA before BRAVO, which the report
    // must follow.
    dialogs.Answer("More then one Time of 045.00", "1,2");
    // Works the ladder bibs form through its model without a window: the bibs are given from one
    // to N first and then saved.
    skicross::ShowLadderBibsForm = [] {
      skicross::LadderBibsModel form;
      form.Click(skicross::LadderBibsModel::kOneToN);
      form.Click(skicross::LadderBibsModel::kSave);
    };
    // Both branches take the same two steps, opening the unofficial results and printing one run,
    // by tab buttons or by menu commands. The checks afterwards are shared, so both looks must
    // give the same report.
    if (tabLook) {
      shell::ShowMenu(MenuForm::frmMenuTab);
      menus::TabButtonClick("RptUFC");
      menus::TabButtonClick("Ufc1RN");
    } else {
      shell::ShowForm(MenuForm::frmMenuRpt);
      menus::MenuUnofficialResultsReport(MenuForm::frmMenuRpt);
      ASSERT_TRUE(OnView(kUfc));
      ASSERT_TRUE(menus::CommandOffered(menus::MenuPrintUnofficialOneRun));
      menus::MenuPrintUnofficialOneRun(kUfc);
    }
    ASSERT_FALSE(results::RptCancel);
    const std::string report = testsupport::ReadFileBytes(Path("UFC"));
    const size_t charlie = report.find("CHARLIE Carla");
    const size_t alpha = report.find("ALPHA Anna");
    const size_t bravo = report.find("BRAVO Berta");
    // Checking the last name is enough. A name not found gives npos, the largest size_t, so a
    // missing ALPHA or CHARLIE fails one of the comparisons below.
    ASSERT_NE(bravo, std::string::npos);
    EXPECT_LT(charlie, alpha);
    EXPECT_LT(alpha, bravo) << "the operator's order of the tie";
    EXPECT_NE(report.find("QUALIFICATION ROUND REPORT"), std::string::npos);
    shell::UnloadForm(kUfc);
    shell::UnloadForm(MenuForm::frmMenuRpt);
    shell::UnloadForm(MenuForm::frmMenuTab);
    // Removed so that the second look cannot pass on the report written by the first.
    std::filesystem::remove(Path("UFC"));
  }
}

}  // namespace
