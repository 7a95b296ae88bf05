/*
 * Checks how league registration data is looked up in an INI file of the test data: group lines
 * become teams, schedule lines become dates and draws, category codes become section prefixes and
 * team names become club names. The fixture points the program folder at that data and picks group
 * 7 and category K1, and the expected values belong to that pair unless a test sets another. The
 * readers answer with a bool and leave their results in the shared league object, so a test that
 * reads again after a success resets the state and then sets the group code anew.
 */
#include "league/Registration.h"

#include "LeagueFixture.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFields.h"
#include "session/ProgramFacts.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace {

using leaguetest::LeagueTest;
using Dates = std::vector<std::string>;

class Registration : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    shell::ProgramFolder = std::string(TRIV_TEST_DATA) + "/league/";
    League().SetGroupCode("7");
    League().SetCatagory("K1");
  }
  std::string Ini() const { return league::RegistrationFilePath(); }
  // Reads the teams back by index from 0, so comparing the result checks their number and order as
  // well as the names.
  std::vector<std::string> Teams() {
    std::vector<std::string> names(static_cast<size_t>(League().GetNumberofTeams()));
    for (size_t k = 0; k < names.size(); ++k)
      names[k] = League().TeamAt(static_cast<int>(k)).TeamName;
    return names;
  }
};

TEST_F(Registration, TheFileLiesInTheProgramFolder) {
  EXPECT_EQ(Ini(), leaguetest::DataFile("LGR Registration.ini"));
}

TEST_F(Registration, TheFirstGroupLineOfTheGroupCodeGivesTheTeams) {
  // "7x" is no number and is passed over; "07" is group 7; " 7" comes too late.
  EXPECT_TRUE(league::ReadLeagueGroups("K1-GROUPS", Ini()));
  EXPECT_EQ(Teams(), (std::vector<std::string>{"Red", "Blue", "Green"}));
  // A one-character code keeps the whole first team name.
  league::ResetState();
  League().SetGroupCode("7");
  EXPECT_TRUE(league::ReadLeagueGroups("K2-GROUPS", Ini()));
  EXPECT_EQ(Teams(), (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_GT(racefile::IniSectionLength, 0);
}

TEST_F(Registration, ACategoryCodeFindsItsSections) {
  EXPECT_EQ(league::RegistrationSectionPrefix("U8"), "U08");
  EXPECT_EQ(league::RegistrationSectionPrefix("EL"), "EL");
  EXPECT_EQ(league::RegistrationSectionPrefix("U14"), "U14");
  // "SR" carries no age itself; it comes from the category field, so 21 there gives U21, while
  // "U8" is only padded to two digits.
  racefile::cFLD[rf::Category][1] = "21";
  EXPECT_EQ(league::RegistrationSectionPrefix("SR"), "U21");
  League().SetGroupCode("8");
  EXPECT_TRUE(league::ReadLeagueGroups(league::RegistrationSectionPrefix("U8") + "-GROUPS", Ini()));
  EXPECT_EQ(Teams(), (std::vector<std::string>{"Fox", "Hare"}));
}

TEST_F(Registration, ScheduleDatesAreListedInFileOrderAndMatchedAsText) {
  EXPECT_EQ(league::ListLeagueScheduleDates("K1-SCHEDULE", Ini()),
            (Dates{"2025-01-15", "2025-1-15", "2025-01-15"}));
  struct Case {
    const char* date;
    bool found;
    const char* draw;
  };
  const Case cases[] = {
      {"2025-01-15", true, "A 1 V B 2"},  // the race day 15 January 2025; the first line counts
      {"2025-1-15", true, "B 1 V A 2"},   // only when chosen from the list
      {"15-01-2025", false, ""},         {"2025-02-01", false, ""},  // group 7.4 is not group 7
      {"2025-03-01", false, ""},                                     // a line without its draw
  };
  for (const Case& c : cases) {
    // Without the reset, a draw found by the case before would still stand when a later case
    // expects an empty draw.
    league::ResetState();
    League().SetGroupCode("7");
    EXPECT_EQ(league::ReadLeagueSchedule("K1-SCHEDULE", Ini(), c.date), c.found) << c.date;
    EXPECT_EQ(League().GetDrawText(), c.draw) << c.date;
    EXPECT_EQ(League().IsVsSet(), c.found) << c.date;
  }
  // The list follows the group code as well: group 12 has one date where group 7 has three, its
  // repeated date included.
  League().SetGroupCode("12");
  EXPECT_EQ(league::ListLeagueScheduleDates("K1-SCHEDULE", Ini()), Dates{"2025-01-15"});
}

TEST_F(Registration, ClubNamesMatchTheTeamNameExactly) {
  EXPECT_EQ(league::ClubNameOfTeam("Red"), "Red Deer Ski Club");
  EXPECT_EQ(league::ClubNameOfTeam("Blue"), "Bluewater Racers");
  EXPECT_EQ(league::ClubNameOfTeam("RED"), "NOT FOUND!");
  // Case decides: "Red" and "red" find different entries, and "RED" finds neither.
  EXPECT_EQ(league::ClubNameOfTeam("red"), "Wrong Club");
  EXPECT_EQ(league::ClubNameOfTeam("Green"), "NOT FOUND!");
  EXPECT_EQ(racefile::IniFilePath, Ini());
  League().SetCatagory("K2");
  EXPECT_EQ(league::ClubNameOfTeam("Red"), "NOT FOUND!");
}

TEST_F(Registration, NoFileOrNoSectionGivesNothingAndChangesNothing) {
  League().SetTeams("Keep");
  for (const std::string& path : {Ini(), dir.file("none.ini")}) {
    // The existing file is asked for a section it lacks, the missing file for one that would
    // otherwise be found.
    const std::string section = path == Ini() ? "K9" : "K1";
    EXPECT_FALSE(league::ReadLeagueGroups(section + "-GROUPS", path)) << path;
    EXPECT_FALSE(league::ReadLeagueSchedule(section + "-SCHEDULE", path, "2025-01-15")) << path;
    EXPECT_TRUE(league::ListLeagueScheduleDates(section + "-SCHEDULE", path).empty()) << path;
    EXPECT_EQ(Teams(), std::vector<std::string>{"Keep"}) << path;
    EXPECT_FALSE(League().IsVsSet()) << path;
  }
  shell::ProgramFolder = dir.folder();
  EXPECT_EQ(league::ClubNameOfTeam("Red"), "NOT FOUND!");
  // Here file and section both exist, and only a line for group 99 is lacking.
  League().SetGroupCode("99");
  shell::ProgramFolder = std::string(TRIV_TEST_DATA) + "/league/";
  EXPECT_FALSE(league::ReadLeagueGroups("K1-GROUPS", Ini()));
  EXPECT_TRUE(dialogs.Prompts().empty());
}

}  // namespace
