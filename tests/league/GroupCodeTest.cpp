/*
 * Feeds date fields of the race header to CheckGroupCode and checks four things: the answer (0
 * accepted, 1 refused), the trimmed text, the dialogs shown and the group code the league then
 * holds. RaceLevel picks the branch: under LGR a numeric code is expected after the slash, while
 * under NAT such a code is refused. The last test links the two, as a code accepted under LGR
 * keeps the field acceptable after the level changes.
 */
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
  // Blanks inside the code are dropped, so "1 2" gives 12. 70000 is all digits but does not fit
  // the 16-bit group code, so it gets the same message as "A1".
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
    // Without the reset the 12 of the first rows would still be held, and the 0 expected of a
    // refused field would fail.
    league::ResetState();
    testsupport::ScriptedDialogs local;
    std::string text = c.field;
    EXPECT_EQ(league::CheckGroupCode(text), c.answer) << c.field;
    // The check trims the caller's string in place, for refused fields too.
    EXPECT_EQ(text, common::TrimStr(c.field)) << c.field;
    EXPECT_EQ(League().GetGroupCode(), c.code) << c.field;
    // A "?" row fixes only that one dialog appears, not its wording.
    if (std::string(c.message) == "?") EXPECT_EQ(local.Prompts().size(), 1u) << c.field;
    else if (*c.message) EXPECT_TRUE(local.WasAsked(c.message)) << c.field;
    else EXPECT_TRUE(local.Prompts().empty()) << c.field;
  }
}

TEST_F(LeagueTest, OutsideALeagueOnlyANumberBeforeADashIsAGroupCodeGivenTooEarly) {
  racefile::RaceLevel = "NAT";
  struct Case {
    const char* field;
    int16_t answer;
  };
  // A dash alone is no reason to refuse: "Saint" before it is no number. "1.5" is one, though it
  // could not be a group code.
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

TEST_F(LeagueTest, AGroupCodeAcceptedForALeagueStaysAcceptedAfterAChangeOfLevel) {
  racefile::RaceLevel = "LGR";
  League().SetTempCatagory("LGR");
  std::string field = "15-01-2025/ 12 - Hilltop";
  ASSERT_EQ(league::CheckGroupCode(field), 0);
  // The level changed to a national one for the jury data: the date field is not refused.
  racefile::RaceLevel = "NAT";
  struct Case {
    const char* field;
    int16_t answer;
    int16_t code;
    const char* message;  // "" none
  };
  // The rows share one league and depend on their order: the second sets 14, and the rows after
  // it, accepted or refused, must leave that 14 in place.
  const Case cases[] = {
      {"15-01-2025/ 12 - Hilltop", 0, 12, ""},
      {"15-01-2025/ 14 - Hilltop", 0, 14, ""},
      {"15-01-2025/ Saint-Hilltop", 0, 14, ""},
      {"15-01-2025/ Hilltop", 0, 14, ""},
      {"15-01-2025/ 70000 - Hilltop", 1, 14, "Please enter a numeric group code."},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    std::string text = c.field;
    EXPECT_EQ(league::CheckGroupCode(text), c.answer) << c.field;
    EXPECT_EQ(League().GetGroupCode(), c.code) << c.field;
    if (*c.message) EXPECT_TRUE(local.WasAsked(c.message)) << c.field;
    else EXPECT_TRUE(local.Prompts().empty()) << c.field;
  }
}

}  // namespace
