/*
 * Takes a league from its typed team list and draw text to start positions, bibs and racer counts.
 * SetTeams names the teams, SetDraw holds a text whose letters stand for them in list order, and
 * SetOrderAndVs turns that text into competitions and start numbers and saves the league file.
 * Racer counts come from validating the racer file or from AddRacer, and the start positions rest
 * on both the draw and the counts. Input that is refused must bring a message and leave the league
 * and its files as they were.
 */
#include "league/League.h"

#include <filesystem>

#include "LeagueFixture.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFixtures.h"
#include "support/TempDir.h"

namespace {

using leaguetest::LeagueTest;
using leaguetest::Racer;
using Starts = std::vector<int16_t>;

// Reads the names back through the team count, so a spare team beyond the count would not show up.
std::vector<std::string> TeamNames(league::LGR& league) {
  std::vector<std::string> names(static_cast<size_t>(league.GetNumberofTeams()));
  for (size_t k = 0; k < names.size(); ++k) names[k] = league.TeamAt(static_cast<int>(k)).TeamName;
  return names;
}

TEST_F(LeagueTest, TheTeamListGivesOneTrimmedTeamPerName) {
  EXPECT_TRUE(League().SetTeams("Red, Blue ,Green"));
  EXPECT_EQ(TeamNames(League()), (std::vector<std::string>{"Red", "Blue", "Green"}));
  EXPECT_TRUE(League().IsTeamsSet());
  league::ResetState();
  // An empty list is accepted: the league then counts as having its teams set, with none in it.
  EXPECT_TRUE(League().SetTeams(""));
  EXPECT_EQ(League().GetNumberofTeams(), 0);
  EXPECT_TRUE(League().IsTeamsSet());
}

TEST_F(LeagueTest, ATeamListOfNineNamesIsRefusedAndChangesNothing) {
  EXPECT_FALSE(League().SetTeams("A,B,C,D,E,F,G,H,I"));
  EXPECT_TRUE(dialogs.WasAsked("A league has at most eight teams. Team list: A,B,C,D,E,F,G,H,I"));
  EXPECT_EQ(League().GetNumberofTeams(), 0);
  EXPECT_FALSE(League().IsTeamsSet());
  // Eight names are the most that fit, and a refused list does not stand in the way of the next
  // one.
  EXPECT_TRUE(League().SetTeams("A,B,C,D,E,F,G,H"));
  EXPECT_EQ(League().GetNumberofTeams(), 8);
}

TEST_F(LeagueTest, TheDrawTextBuildsTheCompetitionsAndSavesTheLeague) {
  League().SetTeams("Ta,Tb,Tc,Td,Te");
  // Lower case is accepted and stored as capitals. Nothing is built until SetOrderAndVs reads the
  // text.
  League().SetDraw("a 1 v b 2 - c 3 v d 4 v e 5");
  EXPECT_EQ(League().GetDrawText(), "A 1 V B 2 - C 3 V D 4 V E 5");
  EXPECT_TRUE(League().IsVsSet());
  ASSERT_TRUE(League().SetOrderAndVs());
  EXPECT_EQ(League().getNumberofCompetitions(), 2);
  EXPECT_FALSE(League().GetCompeition(0).isThree());
  EXPECT_TRUE(League().GetCompeition(1).isThree());
  EXPECT_EQ(League().GetCompeition(1).getTeam(0), "Tc");
  EXPECT_EQ(League().GetCompeition(1).getTeam(2), "Te");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(League().TeamAt(k).GetTeamStart(), k + 1) << k;
  // SetOrderAndVs has already saved the league, and nothing has changed since, so the file equals
  // a fresh Serialize.
  EXPECT_EQ(testsupport::ReadFileBytes(Path("LGR")), League().Serialize());
  EXPECT_TRUE(dialogs.Prompts().empty());

  // Only the first and third characters of an entry are read.
  league::ResetState();
  League().SetTeams("Ta,Tb");
  // From "B 27" the letter B and the start 2 are taken; the 7 is dropped.
  League().SetDraw("A 1 V B 27");
  ASSERT_TRUE(League().SetOrderAndVs());
  EXPECT_EQ(League().TeamAt(1).GetTeamStart(), 2);
}

TEST_F(LeagueTest, ADrawTextTheLeagueCannotHoldIsRefusedKeepingAndWritingNothing) {
  struct Case {
    const char* draw;
    const char* fault;
  };
  const Case cases[] = {
      {"A 1 V I 2", "a letter beyond H"},
      {"1 A V B 2", "no letter first"},
      {"A V B 2", "no start"},
      {"A X V B 2", "a start that is no digit"},
      {"A 1 V B 2 - A 3 V C 4", "a letter twice"},
      {"A 1 V B 2 - C 3 V D 4 - E 5 V F 6 - G 7 V H 8 - A 1", "five parts"},
      {"A 1 V B 2 V C 3 V D 4", "four teams in a part"},
      {"A 1 V B 2 -", "an empty part"},
      {"", "no draw"},
  };
  for (const Case& c : cases) {
    league::ResetState();
    // Fresh dialogs for each case, so a message from an earlier case cannot satisfy the check.
    testsupport::ScriptedDialogs local;
    // All eight letters have a team, so no case fails merely because its letter has no team behind
    // it.
    League().SetTeams("Ta,Tb,Tc,Td,Te,Tf,Tg,Th");
    League().SetDraw(c.draw);
    EXPECT_FALSE(League().SetOrderAndVs()) << c.fault;
    EXPECT_TRUE(local.WasAsked("The draw text was not used")) << c.fault;
    // Several of the texts begin with a valid part, so a draw taken over part by part would leave
    // a competition or a start number behind.
    EXPECT_EQ(League().getNumberofCompetitions(), 0) << c.fault;
    EXPECT_EQ(League().GetCompeition(0).TeamCount, 0) << c.fault;
    EXPECT_EQ(League().TeamAt(0).GetTeamStart(), 0) << c.fault;
    EXPECT_FALSE(std::filesystem::exists(Path("LGR"))) << c.fault;
  }
}

TEST_F(LeagueTest, BibsToSkipAreSortedOnceEachAndABadListIsRefused) {
  struct Case {
    const char* text;
    int16_t answer;
    std::vector<int16_t> bibs;
  };
  // An answer of 0 means accepted and 1 refused. An empty or blank text is a valid empty list,
  // while an empty entry between commas is not. 70000 does not fit the 16 bits a bib is held in.
  const Case cases[] = {
      {"5, 30,58", 0, {5, 30, 58}},
      {"58,5, 30,5", 0, {5, 30, 58}},
      {"", 0, {}},
      {"5,,30", 1, {1}},
      {"5,x", 1, {1}},
      {"70000", 1, {1}},
      {" ", 0, {}},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    // Puts a known list in place: after a refusal bib 1 must still be there, and an accepted list
    // must have replaced it.
    League().SetMissingBibs("1");
    EXPECT_EQ(League().SetMissingBibs(c.text), c.answer) << c.text;
    EXPECT_EQ(League().GetMissingBibs(), c.bibs) << c.text;
    EXPECT_EQ(local.WasAsked("Please follow the Example for Inputting Bib Numbers"), c.answer == 1)
        << c.text;
  }
}

// Teams with their starts and racer counts, through the registration's team list and the
// draw text, then the racer counts of a validation.
void SetUpLeague(league::LGR& league, const std::string& teams, const std::string& draw,
                 const std::vector<int>& racers, const std::string& category) {
  league.SetTeams(teams);
  league.SetDraw(draw);
  ASSERT_TRUE(league.SetOrderAndVs());
  league.SetCatagory(category);
  // Feeds the counts in directly, racers[k] for team k, so the start order tests need no racer
  // file.
  for (size_t k = 0; k < racers.size(); ++k)
    for (int r = 0; r < racers[k]; ++r) league.AddRacer(league.TeamAt(int(k)).TeamName, true);
}

TEST_F(LeagueTest, TheRoundRuleStartsEachRoundInTeamStartOrder) {
  // Round 1 gives positions 1 to 3 and round 2 gives 4 to 6. B has only two racers, so in round 3
  // A starts seventh and C moves up to eighth.
  SetUpLeague(League(), "A,B,C", "A 1 V B 2 V C 3", {3, 2, 3}, "K1");
  std::vector<std::string> positions;
  for (int16_t round = 1; round <= 3; ++round)
    for (const char* team : {"A", "B", "C"})
      if (League().GetNumberofRacers(team) >= round)
        positions.push_back(League().ReturnPosition(team, round));
  EXPECT_EQ(positions,
            (std::vector<std::string>{"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8"}));
  EXPECT_EQ(League().ReturnPosition("C", 3), "  8");
  EXPECT_EQ(League().ReturnPosition("B", 2), "  5");
  // B, with start 2, has no racer left for round 3; 99 fills the unused places of the answer.
  EXPECT_EQ(League().GetFinishedTeams(3), (Starts{2, 99}));
  EXPECT_EQ(League().GetFinishedTeams(2), (Starts{99, 99}));
  EXPECT_EQ(League().BibOffset(3), 8);
  EXPECT_EQ(League().GetTeamsStillIn(3), 2);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(LeagueTest, BibsPassOverTheBibsToSkip) {
  struct Case {
    const char* skip;
    const char* position;
    const char* bib;
  };
  // With 5 and 6 to skip, position 5 moves on to 6 and then to 7, while position 4 lies below both
  // and keeps its number. A position that is no number gives bib 0.
  const Case cases[] = {
      {"5, 30", "  4", "  4"}, {"5, 30", "  5", "  6"}, {"5, 30", "  8", "  9"},
      {"5, 6", "  5", "  7"},  {"5, 6", "  4", "  4"},  {"30,5", "  5", "  6"},
      {"", "  5", "  5"},      {"", "x", "  0"},        {"6,5", "  5", "  7"},
  };
  for (const Case& c : cases) {
    // An accepted list replaces the one before, so the cases need no reset between them.
    ASSERT_EQ(League().SetMissingBibs(c.skip), 0) << c.skip;
    EXPECT_EQ(League().ReturnBib(c.position), c.bib) << c.skip << " / " << c.position;
  }
}

TEST_F(LeagueTest, TheELRuleStartsCompetitionAfterCompetitionInDrawOrder) {
  // The start numbers run against the draw order on purpose: the EL rule goes by the order in the
  // draw text and not by these numbers.
  SetUpLeague(League(), "A,B,C,D,E", "A 5 V B 4 - C 3 V D 2 V E 1", {2, 3, 3, 3, 1}, "EL");
  EXPECT_EQ(League().ReturnPosition("B", 3), "  5");
  EXPECT_EQ(League().ReturnPosition("D", 2), " 10");
  // A and B run through all their rounds before C, D and E begin. A team without a racer for a
  // round is passed over, so B's third racer follows its second directly, at position 5.
  const std::pair<const char*, int16_t> order[] = {{"A", 1}, {"B", 1}, {"A", 2}, {"B", 2},
                                                   {"B", 3}, {"C", 1}, {"D", 1}, {"E", 1},
                                                   {"C", 2}, {"D", 2}, {"C", 3}, {"D", 3}};
  int expected = 0;
  for (const auto& [team, round] : order)
    EXPECT_EQ(League().ReturnPosition(team, round), league::ThreeChars(++expected))
        << team << round;
  EXPECT_EQ(League().GetFinishedTeamsEL(1), 5);
  EXPECT_EQ(League().BibOffsetEL(2, 1), 3);
  EXPECT_EQ(League().TeamOrderAdjustmentEL(2, 1), 1);
  EXPECT_EQ(League().GetTeamsStillInEL(2, 1), 2);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(LeagueTest, ValidationCountsRacersByTeamAndLeavesTheRacerFileAlone) {
  League().SetTeams("Red,Blue");
  // The spaces around the name are trimmed, so these 13 and the next racer make 14 for Red,
  // exactly the limit.
  std::vector<Racer> racers = Many(" Red ", 13);
  racers.push_back({"Red"});
  racers.push_back({"Blue", "0000000"});
  racers.push_back({"Nowhere", "1234567", true});
  WriteRacers(racers);
  const std::string before = testsupport::ReadFileBytes(Path("RCR"));
  EXPECT_TRUE(League().ValidateLeagueRace());
  EXPECT_EQ(League().TeamAt(0).NumRacers, 14);
  EXPECT_EQ(League().TeamAt(0).NumScorers, 14);
  EXPECT_EQ(League().TeamAt(1).NumRacers, 1);
  EXPECT_EQ(League().TeamAt(1).NumScorers, 0);
  // The count covers all records of the file, including the one for Nowhere, which validation
  // passes over instead of refusing its unknown team.
  EXPECT_EQ(racefile::RacerCount, 16);
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(testsupport::ReadFileBytes(Path("RCR")), before);
  // A second validation counts afresh.
  EXPECT_TRUE(League().ValidateLeagueRace());
  EXPECT_EQ(League().TeamAt(0).NumRacers, 14);
  // Uncarded racers always fit; carded ones only below the limit.
  EXPECT_EQ(League().CanaddRacer("Red", false), 0);
  // The answers: 0 when the racer fits, 2 when the team already has its 14 carded racers, and 1
  // when the league has no such team.
  EXPECT_EQ(League().CanaddRacer("Red", true), 2);
  EXPECT_EQ(League().CanaddRacer("Blue", true), 0);
  EXPECT_EQ(League().CanaddRacer("Green", true), 1);
}

TEST_F(LeagueTest, ValidationRefusesATeamTheRaceCannotHold) {
  struct Case {
    const char* teams;
    std::vector<Racer> racers;
    const char* message;
  };
  // One carded racer above the limit of 14. Blue gets a racer so that only Red is at fault.
  std::vector<Racer> fifteen = Many("Red", 15);
  fifteen.push_back({"Blue"});
  const Case cases[] = {
      {"Red,Blue", fifteen, "Team <Red> has too many scoring racers"},
      {"Red,Blue", {{"Red"}, {" Green "}, {"Blue"}}, "Team <Green> is not in the race."},
      {"Red,Blue,Gold", {{"Red"}, {"Blue"}}, "Team <Gold> does not have any racers."},
      {"Red,Blue", {{"Red"}, {"Blue", "1", true}}, "Team <Blue> does not have any racers."},
  };
  for (const Case& c : cases) {
    league::ResetState();
    testsupport::ScriptedDialogs local;
    League().SetTeams(c.teams);
    WriteRacers(c.racers);
    const std::string before = testsupport::ReadFileBytes(Path("RCR"));
    EXPECT_FALSE(League().ValidateLeagueRace()) << c.message;
    // Validation stops with a single message, and the racer file stays unchanged on a refusal too.
    EXPECT_EQ(local.Prompts().size(), 1u) << c.message;
    EXPECT_TRUE(local.WasAsked(c.message)) << c.message;
    EXPECT_EQ(testsupport::ReadFileBytes(Path("RCR")), before) << c.message;
  }
}

TEST_F(LeagueTest, AResetKeepsTheGroupCodeAndTheBibsToSkip) {
  SetUpLeague(League(), "A,B", "A 1 V B 2", {1, 1}, "K2");
  League().SetGroupCode("12");
  League().SetMissingBibs("5");
  // Clears what belongs to the teams and the draw, the category included. A new draw can therefore
  // be entered without typing the group code and the bibs to skip again.
  League().ResetTeamAndVs();
  EXPECT_EQ(League().GetGroupCode(), 12);
  EXPECT_EQ(League().GetMissingBibs(), Starts{5});
  EXPECT_EQ(League().GetNumberofTeams(), 0);
  EXPECT_EQ(League().getNumberofCompetitions(), 0);
  EXPECT_EQ(League().GetCatagory(), "");
  EXPECT_EQ(League().GetDrawText(), "");
  EXPECT_FALSE(League().IsTeamsSet() || League().IsVsSet());
  EXPECT_EQ(League().GetCompeition(0).TeamCount, 0);
}

TEST_F(LeagueTest, EveryDrawAddsItsNoteToTheFirstFooterLine) {
  testsupport::WriteFileBytes(Path("HDR"), openfix::HeaderFile("S", "M", "LGR"));
  League().SetDraw("A 1 V B 2");
  // Adds the stored draw text as it stands; no teams or competitions are needed. The note is added
  // on every call and not replaced, so two calls leave it twice.
  League().AddDrawtoFooter();
  League().AddDrawtoFooter();
  const std::string header = testsupport::ReadFileBytes(Path("HDR"));
  ASSERT_GE(header.size(), 7u * 65);
  // Five titles and the parameters come first, so the first footer is record 6. Its text is now 8
  // + 2 * 16 = 40 characters, and 25 spaces keep the record at 65.
  EXPECT_EQ(header.substr(6 * 65, 65),
            std::string("FOOTER 1 DRAW: A 1 V B 2 DRAW: A 1 V B 2").append(25, ' '));
  // An empty header stays as it is.
  testsupport::WriteFileBytes(Path("HDR"), "");
  League().AddDrawtoFooter();
  EXPECT_EQ(testsupport::ReadFileBytes(Path("HDR")), "");
}

}  // namespace
