/*
 * Checks the league's state file, the LGR file beside the race, in both directions: the exact text
 * that a save writes, and the league that a load rebuilds from it. ExampleLeague fills a league
 * through its setters, and the tests then compare its serialized text before and after saving,
 * loading or damaging the file. A damaged file gives an empty league but stays on disk until a new
 * draw sets the league up, while a missing file changes nothing. The last test covers the hook
 * through which picking a racer sets the category.
 */
#include "league/LeagueFile.h"

#include <filesystem>

#include "LeagueFixture.h"
#include "racers/RacerState.h"
#include "support/LeagueStateText.h"

namespace {

using leaguetest::LeagueTest;
namespace fs = std::filesystem;

// The league of the file's example, set up through the league's own members.
void ExampleLeague(league::LGR& league) {
  // The teams and the draw text must be in place before SetOrderAndVs, which matches the letters
  // to the teams and also saves the file.
  league.SetTeams("Red,Blue");
  league.SetGroupCode("12");
  league.SetCatagory("EL");
  league.SetDraw("A 1 V B 2");
  league.SetOrderAndVs();
  // Red gets nine racers, of whom the last is added with the flag false, so its line shows 9
  // racers but 8 scorers.
  for (int k = 0; k < 9; ++k) league.AddRacer("Red", k < 8);
  for (int k = 0; k < 8; ++k) league.AddRacer("Blue", true);
}

TEST_F(LeagueTest, TheStateFileHoldsThirteenLinesByteForByte) {
  ExampleLeague(League());
  EXPECT_EQ(League().Serialize(), testsupport::kLeagueFile);
  league::SaveLeagueFile();
  EXPECT_EQ(testsupport::ReadFileBytes(Path("LGR")), testsupport::kLeagueFile);
}

TEST_F(LeagueTest, SaveThenLoadKeepsEverySavedField) {
  ExampleLeague(League());
  league::Team& red = League().TeamAt(0);
  red.MaleSlots = 6;
  red.FemaleSlots = 5;
  red.ScoringSlots = 8;
  red.TeamScore = 59;
  red.ParticipationCap = 13;
  League().SetMissingBibs("5,30");
  league::SaveLeagueFile();
  const std::string saved = League().Serialize();
  league::ResetLeagueState();
  // Set to something other than the saved "5,30", so that a load which touched the list would be
  // noticed.
  League().SetMissingBibs("7");
  // Makes sure that the reset really changed the league; otherwise the comparison after the load
  // would pass without proving anything.
  ASSERT_NE(League().Serialize(), saved);
  league::LoadLeagueFile();
  EXPECT_EQ(League().Serialize(), saved);
  EXPECT_EQ(League().TeamAt(0).TeamScore, 59);
  EXPECT_EQ(League().TeamAt(0).ParticipationCap, 13);
  EXPECT_EQ(League().TeamAt(1).NumScorers, 8);
  EXPECT_EQ(League().GetCompeition(0).getTeam(1), "Blue");
  EXPECT_TRUE(League().IsVsSet() && League().IsTeamsSet());
  EXPECT_EQ(League().GetMissingBibs(), std::vector<int16_t>{7});  // not saved: kept
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(LeagueTest, TheSecondTeamScoreOfATeamLineCounts) {
  std::string text = testsupport::kLeagueFile;
  // A team line holds the score twice, as its fifth and its ninth value. With 40 and 45 the ninth
  // wins, and writing the team out puts 45 in both places.
  text.replace(text.find("Red,0,0,0,0,0,1,9,0,8"), 21, "Red,0,0,0,40,0,1,9,45,8");
  ASSERT_TRUE(League().Unserialize(text));
  EXPECT_EQ(League().TeamAt(0).TeamScore, 45);
  EXPECT_EQ(League().TeamAt(0).Serialize(), "Red,0,0,0,45,0,1,9,45,8\r\n");
}

TEST_F(LeagueTest, ASaveOverALongerFileLeavesOnlyTheNewText) {
  // The 500 extra bytes would remain behind the new text if the save did not cut the file to
  // length.
  testsupport::WriteFileBytes(Path("LGR"), testsupport::kLeagueFile + std::string(500, 'x'));
  League().SetTeams("Gold");
  league::SaveLeagueFile();
  EXPECT_EQ(testsupport::ReadFileBytes(Path("LGR")), League().Serialize());
}

TEST_F(LeagueTest, ADamagedStateFileGivesAnEmptyLeagueAndIsKept) {
  const std::string good = testsupport::kLeagueFile;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    // The text to replace must occur in the example: otherwise find gives npos and replace throws.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    const char* fault;
  };
  // The limits tested are eight teams, four competitions, four team names in a competition and
  // 16-bit counts.
  const Case cases[] = {
      {good.substr(0, good.find("Red,Blue,,,2")), "nine lines"},
      {"True,True,12,EL,A 1 V B 2,1,2\r\n", "the league line alone"},
      {replaced("True,True,12", "Yes,True,12"), "a bad Boolean"},
      {replaced("True,True,12", "True,True,1x"), "a bad group code"},
      {replaced("EL,A 1 V B 2,1,2", "EL,A 1 V B 2,1,9"), "nine teams"},
      {replaced("EL,A 1 V B 2,1,2", "EL,A 1 V B 2,5,2"), "five competitions"},
      {replaced("EL,A 1 V B 2,1,2", "EL,A 1 V B 2"), "a short league line"},
      {replaced("Blue,0,0,0,0,0,2,8,0,8", "Blue,0,0,0,0,0,2,eight"), "a bad racer count"},
      {replaced("Red,Blue,,,2", "Red,Blue,,,5"), "five names"},
      {replaced("Red,Blue,,,2", "Red,Blue,,,70000"), "a count beyond 16 bits"},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    // A filled league shows that the load empties it. This must come before the damaged text is
    // written, because setting up the draw saves a good file.
    ExampleLeague(League());
    testsupport::WriteFileBytes(Path("LGR"), c.text);
    league::LoadLeagueFile();
    EXPECT_EQ(League().Serialize(), league::LGR().Serialize()) << c.fault;
    EXPECT_TRUE(local.WasAsked("The league file of this race is damaged")) << c.fault;
    EXPECT_TRUE(local.WasAsked(Path("LGR"))) << c.fault;
    // Saves keep the file until a draw sets the league up.
    league::SaveLeagueFile();
    EXPECT_EQ(testsupport::ReadFileBytes(Path("LGR")), c.text) << c.fault;
    League().SetTeams("Red,Blue");
    League().SetDraw("A 1 V B 2");
    ASSERT_TRUE(League().SetOrderAndVs()) << c.fault;
    EXPECT_EQ(testsupport::ReadFileBytes(Path("LGR")), League().Serialize()) << c.fault;
    // Racers are added to the counts already held, so the next row needs an empty league to start
    // from.
    league::ResetLeagueState();
  }
}

TEST_F(LeagueTest, AMissingStateFileLeavesTheLeagueAsItIs) {
  ExampleLeague(League());
  fs::remove(Path("LGR"));  // the draw saved it
  const std::string held = League().Serialize();
  // No file is not a fault: the league in memory stays, no message appears and no file is created.
  league::LoadLeagueFile();
  EXPECT_EQ(League().Serialize(), held);
  EXPECT_FALSE(fs::exists(Path("LGR")));
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(LeagueTest, PickingARacerWithACategorySetsTheLeagueCategory) {
  league::InstallLeagueHooks();
  // Stops the test here if the hook was not installed, before the call through it.
  ASSERT_TRUE(racers::SetLeagueCategory);
  racers::SetLeagueCategory("U12");
  EXPECT_EQ(League().GetCatagory(), "U12");
}

}  // namespace
