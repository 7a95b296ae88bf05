#include "league/GroupCode.h"

#include "LeagueFixture.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"

namespace {

using leaguetest::LeagueTest;

TEST_F(LeagueTest, ALeagueHeaderGivesTheGroupCode) {
  racefile::RaceLevel = "LGR";
  struct Case {
    const char* field;
    int16_t answer;
    const char* message;  // "" none
    int16_t code;         // the league's group code afterwards
  };
  const Case cases[] = {
      {"15-01-2025/ 12 - Hilltop", 0, "", 12},
      {"  15-01-2025/ 1 2 - Hilltop ", 0, "", 12},
      {"15-01-2025/ A1 - Hilltop", 1, "Please enter a numeric group code.", 0},
      {"15-01-2025/ 70000 - Hilltop", 1, "Please enter a numeric group code.", 0},
      {"15-01-2025/ . - Hilltop", 1, "Please enter a numeric group code.", 0},
      {"15-01-2025/ Hilltop", 1, "Please add a group code in the form DD-MM-YYYY/ GC", 0},
      {"15-01-2025 Hilltop", 1, "FORMAT ERROR - NO '/' FOUND", 0},
      {"32-01-2025/ 12 - Hilltop", 1, "?", 0},
  };
  for (const Case& c : cases) {
    league::ResetState();
    testsupport::ScriptedDialogs local;
    std::string text = c.field;
    EXPECT_EQ(league::CheckGroupCode(text), c.answer) << c.field;
    EXPECT_EQ(text, common::TrimStr(c.field)) << c.field;
    EXPECT_EQ(League().GetGroupCode(), c.code) << c.field;
    if (std::string(c.message) == "?") EXPECT_EQ(local.Prompts().size(), 1u) << c.field;
    else if (*c.message) EXPECT_TRUE(local.WasAsked(c.message)) << c.field;
    else EXPECT_TRUE(local.Prompts().empty()) << c.field;
  }
}

TEST_F(LeagueTest, OutsideALeagueOnlyANumberBeforeADashIsAGroupCodeGivenTooEarly) {
  // The level typed on an earlier league header of the run does not make this one a league.
  League().SetTempCatagory("LGR");
  racefile::RaceLevel = "NAT";
  struct Case {
    const char* field;
    int16_t answer;
  };
  const Case cases[] = {
      {"15-01-2025/ Saint-Hilltop", 0},
      {"15-01-2025/ Hilltop", 0},
      {"15-01-2025/ 12 - Hilltop", 1},
      {"15-01-2025/ 1.5-Hilltop", 1},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    std::string text = c.field;
    EXPECT_EQ(league::CheckGroupCode(text), c.answer) << c.field;
    EXPECT_EQ(local.WasAsked("Please Set LGR to Category before adding Group Code."), c.answer == 1)
        << c.field;
    EXPECT_EQ(local.Prompts().size(), c.answer == 1 ? 1u : 0u) << c.field;
  }
  EXPECT_EQ(League().GetGroupCode(), 0);
}

}  // namespace
