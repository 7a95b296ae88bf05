// The report menu's commands: the competitor report's presets and jury check, the official
// and unofficial results commands by race kind, the results buttons' zero-card choice, and
// what a race kind cannot run offered disabled; a league race's official results are the
// league team report.
#include "menus/ReportCommands.h"

#include <filesystem>

#include "league/League.h"
#include "menus/CalcCommands.h"
#include "menus/CommandAvailability.h"
#include "menus/RaceMenusFixture.h"
#include "menus/ResultsMenus.h"
#include "platform/Settings.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;
// Runs the report menu's commands with the viewer, the results option forms and the unofficial
// writer replaced by hooks, so an outcome is read from hook calls, stored settings, result flags,
// prompts and the menu on view. Race writes the files a report looks for, and a test then removes
// or rewrites one to provoke a refusal. Header also reads the header back into the program, so
// calling it again in the middle of a test changes the race kind while the other files stay.
constexpr MenuForm kRpt = MenuForm::frmMenuRpt;

class ReportCommands : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    reports::ShowReportViewer = [this] { ++viewerShows; };
    results::ShowResultsColumnOptions = [] {};
    results::ShowResultsSortOptions = [] {};
    // Each call is kept as the kind followed by Y for one run or N for two: kind Y with one run
    // becomes "YY".
    results::RunUnofficialResults = [this](const std::string& kind, bool oneRun) {
      unofficial.push_back(kind + (oneRun ? "Y" : "N"));
    };
  }
  // Prepares a race that is ready for run 1 only: there is a run-1 list but no RN2. Jury just
  // writes the file, so the codex in memory has to be set here as well.
  void Race(const std::string& discipline, const std::string& level, const std::string& codex) {
    Header(discipline, level);
    ThreeRacers();
    Weather();
    Jury(codex);
    racefile::RaceCodex = codex;  // as opening the race reads it
    Write("RN1", "LIST\r\n");
  }
  // A setting that was never stored reads as an empty string, so a missing preset fails the
  // comparison with its expected letters.
  static std::string Setting(const char* section, const char* key) {
    return platform::GetSetting(common::kProgramTitle, section, key, "");
  }
  int viewerShows = 0;
  std::vector<std::string> unofficial;
};

TEST_F(ReportCommands, TheCompetitorReportsPresetsByRulesAndItsJuryCheck) {
  struct Case {
    const char* level;
    const char* columns;
    const char* firstKey;
  } cases[] = {{"FIS", "XNP", "N"}, {"NAT", "XC", "C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Race("S", c.level, "1234");
    // The options form is cancelled, yet the presets are expected in the settings afterwards, so
    // the command has to store them without waiting for the form's OK.
    dialogs.Answer("frmOptRpt", "cmdCancel", 1);
    shell::ShowForm(kRpt);
    menus::MenuCompetitorReport(kRpt);
    EXPECT_EQ(Setting("OptRpt", "Options"), c.columns);
    EXPECT_EQ(Setting("OptSrt", "SrtByFirst"), c.firstKey);
    EXPECT_EQ(Setting("OptSrt", "SrtBy"), "LST");
    EXPECT_TRUE(OnView(kRpt)) << "cancelled: the menu again";
    // The bib question comes only after the option forms are accepted; a cancel in the first one
    // must end the command before it. The accepted run below does ask it.
    EXPECT_FALSE(dialogs.WasAsked("Include Bib Numbers"));
  }
  // Without jury data a race that is not a league race gets message 9 after its options.
  std::filesystem::remove(Path("JRY"));
  // The race is still the NAT race of the last pass, now without its jury file. Both option forms
  // are accepted, so the command gets as far as the jury check.
  dialogs.Answer("frmOptRpt", "cmdOkay", 1);
  dialogs.Answer("frmOptSrt", "cmdOkay", 1);
  menus::MenuCompetitorReport(kRpt);
  EXPECT_TRUE(dialogs.WasAsked("Include Bib Numbers"));
  EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
  EXPECT_EQ(viewerShows, 0);
  EXPECT_TRUE(OnView(kRpt));
  // A league race needs none: the list is written and shown.
  Header("S", "LGR");
  // The jury file is still missing; only the level has changed, so the level alone decides whether
  // the list is shown.
  dialogs.Answer("frmOptRpt", "cmdOkay", 1);
  dialogs.Answer("frmOptSrt", "cmdOkay", 1);
  menus::MenuCompetitorReport(kRpt);
  EXPECT_EQ(viewerShows, 1);
  EXPECT_TRUE(std::filesystem::exists(Path("LST")));
}

TEST_F(ReportCommands, OfficialResultsOpenTheirMenuOrPrintAOneRunSpeedRace) {
  Race("S", "NAT", "REC12345");
  // Set beforehand so that the check below can see the command clear it.
  results::UnofficialMode = true;
  shell::ShowForm(kRpt);
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_FALSE(Loaded(kRpt));
  EXPECT_TRUE(OnView(MenuForm::frmMenuOfc));
  EXPECT_FALSE(results::UnofficialMode) << "cleared for a recreational race";
  // The official menu is unloaded so that the next check, that it is not loaded, says something
  // about the second command.
  shell::UnloadForm(MenuForm::frmMenuOfc);

  // A one-run speed race prints at once, a recreational one through the unofficial writer.
  Race("D", "NAT", "REC12345");
  // This flag decides for a downhill: false prints at once, true opens the official menu, as the
  // end of the test shows with the same race.
  racefile::TwoRunSpeedRace = false;
  shell::ShowForm(kRpt);
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_FALSE(Loaded(MenuForm::frmMenuOfc));
  ASSERT_EQ(unofficial.size(), 1u);
  // The first Y is the kind passed for the downhill, the second stands for one run.
  EXPECT_EQ(unofficial[0], "YY");

  // Without a run-1 list nothing is printed; the menu comes back.
  std::filesystem::remove(Path("RN1"));
  // The earlier print left one entry, which would hide whether this command printed.
  unofficial.clear();
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_TRUE(unofficial.empty());
  EXPECT_TRUE(OnView(kRpt));

  // Two runs: the official menu.
  racefile::TwoRunSpeedRace = true;
  // RN1 is still gone from the step before, so opening the official menu does not depend on the
  // run-1 list; only printing at once does.
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_TRUE(OnView(MenuForm::frmMenuOfc));
}

TEST_F(ReportCommands, UnofficialResultsAskTheirQuestionsByRaceKind) {
  // Each digit of the answers string serves one question. "21" answers 2 to the title, giving
  // UN-OFFICIAL, and 1 to the training question, giving training times. "20" cancels at the second
  // question, so the menu stays closed and the flags of that row are not compared.
  struct Case {
    const char* name;
    const char* discipline;
    const char* level;
    const char* codex;
    const char* answers;  // answers to the title, training and basis questions in turn
    bool opens, titleUnofficial, training, total;
  } cases[] = {
      {"slalom, UN-OFFICIAL", "S", "NAT", "1234", "2", true, true, false, false},
      {"slalom, RESULTS", "S", "NAT", "1234", "1", true, false, false, false},
      {"slalom, cancelled", "S", "NAT", "1234", "0", false, false, false, false},
      {"downhill, training", "D", "NAT", "1234", "21", true, true, true, false},
      {"super-G, training cancelled", "SG", "NAT", "1234", "20", false, true, false, false},
      {"recreational, no title question", "S", "NAT", "REC12345", "", true, false, false, false},
      {"league, total", "S", "LGR", "1234", "2", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race(c.discipline, c.level, c.codex);
    // Both flags can be left on by an earlier case. The recreational case expects no unofficial
    // title although it is never asked for one, so it must not inherit the super-G case's answer.
    results::UnofficialMode = false;
    results::UfcTitleUnofficial = false;
    const std::string answers = c.answers;
    // A league race is asked for its basis instead of a title, so the first digit goes to that
    // question; 2 there means total. With an empty string neither question gets an answer
    // prepared.
    if (c.level == std::string("LGR")) dialogs.Answer("Please indicate", answers.substr(0, 1), 1);
    else if (!answers.empty()) dialogs.Answer("Title This Report", answers.substr(0, 1), 1);
    if (answers.size() > 1) dialogs.Answer("Print as Training", answers.substr(1, 1), 1);
    shell::ShowForm(kRpt);
    menus::MenuUnofficialResultsReport(kRpt);
    EXPECT_EQ(OnView(MenuForm::frmMenuUfc), c.opens);
    EXPECT_EQ(OnView(kRpt), !c.opens);
    EXPECT_TRUE(Loaded(kRpt)) << "only hidden under the unofficial menu";
    if (c.opens) {
      EXPECT_TRUE(results::UnofficialMode);
      EXPECT_EQ(results::UfcTitleUnofficial, c.titleUnofficial);
      // This flag is not reset by the loop: the downhill case turns it on, and the recreational
      // and league cases still expect it off, so a training choice must not carry over.
      EXPECT_EQ(menus::UfcTrainingReport, c.training);
      EXPECT_EQ(results::UfcTotalReport, c.total);
      // Best-of is the other basis of a league race, so it is expected just when the race is a
      // league race and total was not chosen.
      EXPECT_EQ(results::UfcBestOfReport, c.level == std::string("LGR") && !c.total);
    }
    if (c.level == std::string("LGR"))
      EXPECT_EQ(Caption(MenuForm::frmMenuUfc, "lblTitle"), "Racer Reports Menu");
    // Both menus are unloaded so that the next case finds neither on view from this one.
    shell::UnloadForm(MenuForm::frmMenuUfc);
    shell::UnloadForm(kRpt);
  }
}

TEST_F(ReportCommands, TheResultsButtonsTakeTheZeroCardChoiceBackTheirItemsDoNot) {
  reports::RptOfferZeroCards = true;
  // Clicked while the choice is on, to show that not every button of the menu takes it back. After
  // Command5 has cleared it, it must be set again before Command6 can prove the same.
  menus::ReportMenuButtonClicked("Command1");
  EXPECT_TRUE(reports::RptOfferZeroCards);
  menus::ReportMenuButtonClicked("Command5");
  EXPECT_FALSE(reports::RptOfferZeroCards);
  reports::RptOfferZeroCards = true;
  menus::ReportMenuButtonClicked("Command6");
  EXPECT_FALSE(reports::RptOfferZeroCards);
}

TEST_F(ReportCommands, ResultsCommandsOfferedByRaceKind) {
  using namespace menus;
  Header("S", "LGR");
  EXPECT_TRUE(CommandOffered(MenuOfficialResultsReport)) << "the league team report";
  EXPECT_TRUE(CommandOffered(MenuUnofficialResultsReport));
  Header("SX", "FIS");
  // The official results once the ski cross points are calculated.
  for (CommandRoutine run :
       {MenuOfficialResultsReport, MenuPrintOfficialTwoRun, MenuPrintOfficialOneRun})
    EXPECT_TRUE(CommandOffered(run));
  EXPECT_TRUE(CommandOffered(MenuCalcSkiCrossPoints));
  // The two-run and one-run calculations are offered by the start lists; their checks
  // answer a ski cross race with message 45.
  EXPECT_TRUE(CommandOffered(MenuCalcTwoRunRace));
  EXPECT_TRUE(CommandOffered(MenuCalcOneRunRace));
  // The qualification round.
  for (CommandRoutine run :
       {MenuUnofficialResultsReport, MenuPrintUnofficialOneRun, MenuPrintUnofficialTwoRun})
    EXPECT_TRUE(CommandOffered(run));
  Header("S", "FIS");
  EXPECT_TRUE(CommandOffered(MenuOfficialResultsReport));
  // An empty hook stands for a program without the unofficial writer. The race does not change, so
  // the two unofficial commands are withdrawn for the missing writer alone, and the official
  // two-run print stays on offer.
  results::RunUnofficialResults = nullptr;
  EXPECT_FALSE(CommandOffered(MenuUnofficialResultsReport)) << "without the unofficial writer";
  EXPECT_FALSE(CommandOffered(MenuPrintUnofficialTwoRun));
  EXPECT_TRUE(CommandOffered(MenuPrintOfficialTwoRun));
}

TEST_F(ReportCommands, ALeagueRacesOfficialResultsAreTheLeagueTeamReport) {
  Header("S", "LGR");
  std::string bytes;
  for (const char* team : {"Red", "Blue", "Red"}) {
    openfix::Racer r;
    r.group = team;
    bytes += openfix::CurrentRecord(r);
  }
  Write("RCR", bytes);
  league::LGR& league = league::CurrentLeague();
  // The racers above belong to Red and Blue only, so Gold is the team that the check must name.
  league.SetTeams("Red,Blue,Gold");
  league.SetDraw("A 1 V B 2 V C 3");
  ASSERT_TRUE(league.SetOrderAndVs());
  league.SetCatagory("K1");
  // A team without racers: the check's message, and the menu stays.
  shell::ShowForm(kRpt);
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_TRUE(dialogs.WasAsked("Team <Gold> does not have any racers."));
  EXPECT_TRUE(OnView(kRpt));
  EXPECT_FALSE(std::filesystem::exists(Path("RGR")));

  // The league is reset and filled again with just the two teams that have racers. The draw
  // shrinks with them, from three places to two, and the order must be worked out again.
  league::ResetState();
  league.SetTeams("Red,Blue");
  league.SetDraw("A 1 V B 2");
  ASSERT_TRUE(league.SetOrderAndVs());
  league.SetCatagory("K1");
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_EQ(viewerShows, 1);
  EXPECT_EQ(reports::RptPath, Path("RGR"));
  EXPECT_TRUE(std::filesystem::exists(Path("RGR")));
  // The test's viewer hook only counts, so nothing brings the menu back here.
  EXPECT_FALSE(OnView(kRpt)) << "the viewer brings the menu back";
  EXPECT_FALSE(dialogs.WasAsked("Official Results")) << "no official results menu";
  // Without a viewer the menu comes back at once.
  reports::ShowReportViewer = nullptr;
  // RGR and the league are as before; only the viewer is gone, so the command itself has to put
  // the menu back.
  menus::MenuOfficialResultsReport(kRpt);
  EXPECT_TRUE(OnView(kRpt));
}

TEST_F(ReportCommands, TheReportMenusCaptionsByRaceKindAndLook) {
  constexpr MenuForm f = kRpt;
  Header("SX", "FIS");
  shell::ShowForm(f);
  EXPECT_EQ(Caption(f, "Command5"), "&QUALIFICATION ROUND RESULTS");
  EXPECT_TRUE(Shown(f, "Command9"));
  EXPECT_TRUE(Shown(f, "mnuLdr"));
  // Unloading makes the next load set the captions afresh for the league race.
  shell::UnloadForm(f);
  Header("D", "LGR");
  // The look is chosen before the form is loaded, because the captions are compared straight after
  // loading.
  shell::TabLook = true;
  shell::LoadForm(f);
  EXPECT_EQ(Caption(f, "mnuUnOfc"), common::GetResString(1449));
  EXPECT_EQ(Caption(f, "mnuOfc"), "LEAGUE &TEAM REPORT");
  EXPECT_EQ(Caption(f, "Command5"), "<design>");
  EXPECT_EQ(Caption(f, "Command3"), "START &LIST");
  EXPECT_EQ(Caption(f, "Command4"), "&TRAINING TIMES REPORT");
}

}  // namespace
