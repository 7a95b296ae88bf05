// The calculation commands' refusals by jury data, race kind and codex, and the start of
// the calculation itself (its first question, the report columns).
#include "menus/CalcCommands.h"

#include "menus/RaceMenusFixture.h"
#include "session/CalcState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;

class CalcCommands : public RaceMenusTest {};

TEST_F(CalcCommands, RefusalsAndTheCalculationByRaceAndCodex) {
  struct Case {
    const char* name;
    const char* level;
    const char* codex;  // nullptr: no jury file
    const char* asked;
    bool calculates;
  } cases[] = {
      {"no jury", "FIS", nullptr, "JURY & TECH. DATA MISSING", false},
      {"league without jury", "LGR", nullptr, "JURY & TECH. DATA MISSING", false},
      {"league", "LGR", "1234", "Not Required for League Racing", false},
      {"recreational codex of 8", "NAT", "REC12345", "Recreational Races do not require", false},
      {"codex of 7", "NAT", "REC1234", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Path("JRY"));
    Header("S", c.level);
    ThreeRacers();
    Weather();
    if (c.codex) Jury(c.codex);
    Write("RN1", "LIST\r\n");
    shell::ShowForm(MenuForm::frmMenuClc);
    const size_t asked = dialogs.Prompts().size();
    menus::MenuCalcOneRunRace(MenuForm::frmMenuClc);
    if (c.asked) {
      ASSERT_GT(dialogs.Prompts().size(), asked);
      EXPECT_NE(dialogs.Prompts()[asked].find(c.asked), std::string::npos)
          << dialogs.Prompts()[asked];
    }
    EXPECT_TRUE(OnView(MenuForm::frmMenuClc)) << "refused or cancelled: the menu again";
    EXPECT_EQ(results::RptCancel, c.calculates) << "the report columns were cancelled";
    shell::UnloadForm(MenuForm::frmMenuClc);
    results::RptCancel = false;
  }
}

TEST_F(CalcCommands, TheMenuWithoutRunOneListWarnsAndDisablesTheOneRunItems) {
  Header("S");
  shell::ShowForm(MenuForm::frmMenuClc);
  EXPECT_TRUE(dialogs.WasAsked("Must Generate Run 1"));
  for (const char* name : {"Command2", "mnuClc2", "Command3", "mnuClc1"})
    EXPECT_FALSE(Enabled(MenuForm::frmMenuClc, name)) << name;
  EXPECT_FALSE(Shown(MenuForm::frmMenuClc, "Command4"));
  EXPECT_EQ(Caption(MenuForm::frmMenuClc, "lblTitle"), "Race Result Calculation Menu");
}

TEST_F(CalcCommands, SkiCrossAndSeriesRacesOnLoad) {
  constexpr MenuForm kClc = MenuForm::frmMenuClc;
  // A ski cross race opens silently without lists; with run 1 alone its one-run button is
  // off while the one-run item stays on.
  Header("SX");
  shell::ShowForm(kClc);
  EXPECT_FALSE(dialogs.WasAsked("Must Generate Run 1"));
  EXPECT_TRUE(Shown(kClc, "Command4"));
  EXPECT_TRUE(Shown(kClc, "mnuClcSX"));
  shell::UnloadForm(kClc);
  Write("RN1", "LIST\r\n");
  shell::ShowForm(kClc);
  EXPECT_FALSE(Enabled(kClc, "Command3"));
  EXPECT_TRUE(Enabled(kClc, "mnuClc1"));
  EXPECT_FALSE(Enabled(kClc, "Command2"));
  shell::UnloadForm(kClc);
  // A series race keeps the series captions, the window's caption too.
  Header("S", "SRS");
  shell::ShowForm(kClc);
  EXPECT_EQ(Caption(kClc, "Caption"), "Calculate Series Points Menu");
  EXPECT_EQ(Caption(kClc, "lblTitle"), "Calculate Series Points Menu");
  EXPECT_EQ(Caption(kClc, "mnuClc"), "&Calculate Series Points Menu");
  EXPECT_TRUE(Enabled(kClc, "Command3"));
}

TEST_F(CalcCommands, SkiCrossCommandCalculatesOnlyASkiCrossRace) {
  constexpr MenuForm kClc = MenuForm::frmMenuClc;
  Header("S");
  Write("RN1", "LIST\r\n");
  shell::ShowForm(kClc);
  menus::MenuCalcSkiCrossPoints(kClc);
  EXPECT_TRUE(dialogs.WasAsked("UNKNOWN DISCIPLINE - PLEASE RE-ENTER"));
  EXPECT_FALSE(dialogs.WasAsked("frmOptRpt"));
  EXPECT_TRUE(OnView(kClc));
  shell::UnloadForm(kClc);
  // A ski cross race reaches the ski cross calculation without checks of the command's own:
  // cancelled at its first question, the menu comes back.
  Header("SX");
  ThreeRacers();
  Weather();
  Jury("1234");
  dialogs.Answer("frmOptRpt", "cmdOkay");
  dialogs.Answer("Calculate the Points based on", "0");
  shell::ShowForm(kClc);
  menus::MenuCalcSkiCrossPoints(kClc);
  EXPECT_TRUE(dialogs.WasAsked("Calculate the Points based on"));
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(OnView(kClc));
}

}  // namespace
