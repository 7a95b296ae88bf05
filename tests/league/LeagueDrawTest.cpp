/*
 * Runs league::DrawLeagueRace against real files in temporary folders and checks what it leaves in
 * the racer file, the header's footer, the league state and the list of dialogs. The fixture
 * supplies the header, the registration file with its groups and schedule, and a fixed date; a
 * test then writes racers, sets the group code, scripts the answers and calls Draw. Successful
 * draws are read back record by record, while cancelled or refused ones must leave the race files
 * byte for byte as they were. Two further tests cover the category hook and the choice of order
 * field without running a draw.
 */
#include "league/LeagueDraw.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "LeagueFixture.h"
#include "common/TextHelpers.h"
#include "league/LeagueFile.h"
#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFixtures.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace {

using leaguetest::LeagueTest;

// One record of the racer file: name, team, order within the team (the seed points of
// every discipline; -1 is blank), and what the record held before the draw.
struct Entry {
  Entry(std::string name, std::string team, float order, std::string bib = "",
        std::string start = "", bool deleted = false)
      : name(std::move(name)),
        team(std::move(team)),
        order(order),
        bib(std::move(bib)),
        start(std::move(start)),
        deleted(deleted) {}
  std::string name, team;
  float order;
  std::string bib, start;
  bool deleted;
};

// Fields the draw must not touch, such as the card, the second-run start and the total time, get
// non-blank values so that a stray write shows up when the bytes are compared.
std::string EntryBytes(const Entry& e) {
  racefile::RacerRecord record;
  // A deleted record is known by its name alone; its bib and start stay filled, which lets a test
  // see that the draw passes it over.
  record.SetText(rf::Name, e.deleted ? racefile::kDeletedRacerName : e.name);
  record.SetText(rf::Card, "1234567");
  record.SetText(rf::Club, "CLB");
  record.SetText(rf::Bib, e.bib);
  record.SetText(rf::Run1Start, e.start);
  record.SetText(rf::Run2Start, "44");
  record.SetText(rf::Category, "K1");
  record.SetText(rf::Gender, "M");
  record.SetSingle(rf::TotalTime, 61.25f);
  // The same order goes into each seed field from SeedDH to SeedKK, so a test can change the
  // discipline without changing its racers. The loop relies on these field numbers being
  // consecutive.
  for (int field = rf::SeedDH; field <= rf::SeedKK; ++field) record.SetSingle(field, e.order);
  record.SetText(rf::Group, e.team);
  record.SetText(rf::AlpineCard, "1234567");
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

// What a racer got: his start position and bib as the record holds them, trimmed.
struct Drawn {
  std::string start, bib;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of results.
  bool operator==(const Drawn&) const = default;
};

class LeagueDraw : public LeagueTest {
 protected:
  void SetUp() override {
    // The base class resets the global state, so the program folder, clock and header must be set
    // after it.
    LeagueTest::SetUp();
    shell::ProgramFolder = program.folder();
    std::filesystem::copy_file(leaguetest::DataFile("draw/LGR Registration.ini"), Ini());
    // The registration file has a line for this day for group 7, so the draw finds its date
    // without asking. Tests of the date question move the clock to 1 April.
    platform::SetClockOverride({2025, 1, 15, 9, 30, 0});
    Header("S");
  }

  std::string Ini() const { return program.file("LGR Registration.ini"); }
  // Writes the header and reads it straight back, so that the header state in memory agrees with
  // the file when the draw starts.
  void Header(const std::string& discipline) {
    testsupport::WriteFileBytes(Path("HDR"), openfix::HeaderFile(discipline, "M", "LGR"));
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  void Racers(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& e : entries) bytes += EntryBytes(e);
    testsupport::WriteFileBytes(Path("RCR"), bytes);
  }
  std::string Bytes(const std::string& ext) const { return testsupport::ReadFileBytes(Path(ext)); }
  // The league as the header check leaves it: group code from the header.
  void GroupCode(const std::string& code) { League().SetGroupCode(code); }
  // The path starts empty and must name the racer file afterwards, whatever the answer: 1 for a
  // finished draw, 0 for one cancelled or refused. The check therefore also runs in the tests
  // where nothing is written.
  int16_t Draw() {
    std::string path;
    const int16_t answer = league::DrawLeagueRace(path);
    EXPECT_EQ(path, Path("RCR"));
    return answer;
  }
  // Returns the results in file order, not in start order, so index k belongs to the k-th entry
  // handed to Racers, deleted ones included. Records are 243 bytes long.
  std::vector<Drawn> Result() const {
    const std::string bytes = Bytes("RCR");
    std::vector<Drawn> drawn;
    for (size_t at = 0; at + 243 <= bytes.size(); at += 243) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(at, 243));
      drawn.push_back(
          {common::TrimStr(record.Text(rf::Run1Start)), common::TrimStr(record.Text(rf::Bib))});
    }
    return drawn;
  }
  // Header lines are 65 bytes long and the first footer is the seventh, so it starts at byte 390.
  std::string FirstFooter() const { return Bytes("HDR").substr(6 * 65, 65); }
  bool Asked(const std::string& text) const { return dialogs.WasAsked(text); }

  testsupport::TempDir program;
};

// Teams of the round example: Red (start 1) 3 racers, Blue (2) 2, Green (3) 3, listed out
// of order, with a deleted record among them.
const std::vector<Entry> kRoundRacers = {
    {"GREEN Three", "Green", 3},   {"RED One", "Red", 1},     {"BLUE Two", "Blue", 2},
    {"", "", 7, "77", "77", true}, {"RED Three", " Red ", 3}, {"GREEN One", "Green", 1},
    {"BLUE One", "Blue", 1},       {"RED Two", "Red", 2},     {"GREEN Two", "Green", 2.5f},
};

TEST_F(LeagueDraw, RoundRuleGivesPositionsAndBibsPastTheSkippedOnes) {
  Racers(kRoundRacers);
  const std::string before = Bytes("RCR");
  // Files from an earlier run of the race. The draw must remove them, apart from LST, which the
  // last check expects to find still there.
  for (const char* ext : {"DRW", "SRT", "RN1", "RN2", "RC1", "RC2", "TRN", "CLC", "UFC", "SD2",
                          "SD3", "SD6", "SD7", "OFC", "RGR", "LST"})
    testsupport::WriteFileBytes(Path(ext), "old");
  GroupCode("7");
  dialogs.Answer("Category of the race", "k1");
  // Only 5 matters with eight racers: positions 1 to 4 get the bib of the same number, positions 5
  // to 8 get 6 to 9, and 30 is never reached.
  dialogs.Answer("missing bib numbers", "5, 30");

  EXPECT_EQ(Draw(), 1);
  // Round 1: Red 1, Blue 2, Green 3; round 2: 4, 5, 6; round 3: Red 7, Green 8. Bib 5 is
  // passed over; 2.5 is order 2 (halves to even).
  EXPECT_EQ(Result(), (std::vector<Drawn>{{"8", "9"},
                                          {"1", "1"},
                                          {"5", "6"},
                                          {"77", "77"},
                                          {"7", "8"},
                                          {"3", "3"},
                                          {"2", "2"},
                                          {"4", "4"},
                                          {"6", "7"}}));
  // Only the bib and the start position change; the deleted record not at all.
  const std::string after = Bytes("RCR");
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    const size_t offset = i % 243;
    // Bytes 59 to 64 of a record hold the first-run start and the bib. They may differ in every
    // record but the fourth, the deleted one, which is compared whole.
    if (i / 243 != 3 && offset >= 59 && offset < 65) continue;
    ASSERT_EQ(after[i], before[i]) << "byte " << offset << " of record " << i / 243 + 1;
  }
  // Group 7 is in the registration file and has a line for the day, so neither question is needed.
  EXPECT_FALSE(Asked("Group Code"));
  EXPECT_FALSE(Asked("number associated with the Date"));
  EXPECT_TRUE(Asked("Bib Assignment Complete!"));
  EXPECT_EQ(League().GetCatagory(), "K1");
  // The line holds two flags, the group code, the category, the draw text, then the number of
  // competitions and of teams. The category typed as "k1" is kept in upper case.
  EXPECT_EQ(Bytes("LGR").substr(0, Bytes("LGR").find('\r')), "True,True,7,K1,A 1 V B 2 V C 3,1,3");
  EXPECT_EQ(racefile::RightTrim(FirstFooter()), "FOOTER 1 DRAW: A 1 V B 2 V C 3");
  for (const char* ext : {"DRW", "SRT", "RN1", "RN2", "RC1", "RC2", "TRN", "CLC", "UFC", "SD2",
                          "SD3", "SD6", "SD7", "OFC", "RGR"})
    EXPECT_FALSE(std::filesystem::exists(Path(ext))) << ext;
  EXPECT_TRUE(std::filesystem::exists(Path("LST")));
}

// The EL example: Ash 2 and Birch 3 racers, then Cedar 3, Dogwood 3 and Elm 1.
const std::vector<Entry> kELRacers = {
    {"ASH 1", "Ash", 1},         {"ASH 2", "Ash", 2},         {"BIRCH 1", "Birch", 1},
    {"BIRCH 2", "Birch", 2},     {"BIRCH 3", "Birch", 3},     {"CEDAR 1", "Cedar", 1},
    {"CEDAR 2", "Cedar", 2},     {"CEDAR 3", "Cedar", 3},     {"DOGWOOD 1", "Dogwood", 1},
    {"DOGWOOD 2", "Dogwood", 2}, {"DOGWOOD 3", "Dogwood", 3}, {"ELM 1", "Elm", 1},
};

// Group 3 is drawn as "A 1 V B 2 - C 3 V D 4 V E 5", where the dash separates two competitions.
// Ash and Birch alternate over 1 to 4 and Birch's third racer takes 5. The second competition goes
// on from there: 6, 7, 8 for Cedar, Dogwood and Elm, then 9 and 10, then 11 and 12 for the two
// teams that still have racers.
TEST_F(LeagueDraw, ELRuleStartsTheCompetitionsOneAfterTheOther) {
  Header("G");
  Racers(kELRacers);
  GroupCode("3");
  dialogs.Answer("Category of the race", " el");  // typed in lower case: still the EL rule
  dialogs.Answer("missing bib numbers", "");

  EXPECT_EQ(Draw(), 1);
  const std::vector<std::string> starts{"1", "3",  "2", "4",  "5",  "6",
                                        "9", "11", "7", "10", "12", "8"};
  const std::vector<Drawn> drawn = Result();
  ASSERT_EQ(drawn.size(), starts.size());
  for (size_t k = 0; k < starts.size(); ++k) {
    EXPECT_EQ(drawn[k].start, starts[k]) << kELRacers[k].name;
    // No bibs are skipped, so each bib equals the start position.
    EXPECT_EQ(drawn[k].bib, starts[k]) << kELRacers[k].name;
  }
}

TEST_F(LeagueDraw, CancelAtAnyQuestionWritesNothing) {
  struct Case {
    const char* question;
    const char* groupCode;
    platform::LocalDateTime today;
  };
  // Two of the questions appear only when something does not fit: 99 is not a known group, and 1
  // April has no line in the schedule. The category and the missing bibs are asked in an ordinary
  // draw.
  const Case cases[] = {
      {"Category of the race", "7", {2025, 1, 15}},
      {"correct Group Code", "99", {2025, 1, 15}},
      {"number associated with the Date", "7", {2025, 4, 1}},
      {"missing bib numbers", "7", {2025, 1, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // The reset also clears what SetUp prepared, so the race, the program folder, the header and
    // the clock are set again for each row.
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    shell::ProgramFolder = program.folder();
    Header("S");
    Racers(kRoundRacers);
    testsupport::WriteFileBytes(Path("RN1"), "old");
    platform::SetClockOverride(c.today);
    testsupport::ScriptedDialogs answers;
    GroupCode(c.groupCode);
    // The cancel goes in ahead of the ordinary answers below, which carry the draw as far as the
    // question under test.
    answers.AnswerInput(c.question, "", 0);
    answers.Answer("Category of the race", "K1");
    answers.Answer("correct Group Code", "7");
    answers.Answer("number associated with the Date", "1");
    const std::string racers = Bytes("RCR"), header = Bytes("HDR");

    EXPECT_EQ(Draw(), 0);
    EXPECT_TRUE(answers.WasAsked(c.question));
    EXPECT_FALSE(answers.WasAsked("Complete"));
    EXPECT_EQ(Bytes("RCR"), racers);
    EXPECT_EQ(Bytes("HDR"), header);
    // The old results file must survive too: removing it before the last question would lose
    // results although no new draw was made.
    EXPECT_TRUE(std::filesystem::exists(Path("RN1")));
  }
}

TEST_F(LeagueDraw, ASecondDrawAsksToReloadAndNotesItselfAgain) {
  Header("G");
  Racers(kELRacers);
  GroupCode("3");
  dialogs.Answer("Category of the race", "EL", 1);
  dialogs.Answer("missing bib numbers", "");
  ASSERT_EQ(Draw(), 1);
  EXPECT_FALSE(Asked("reload"));

  // Reload Yes: the category is asked again, the group code kept, the teams read again.
  dialogs.Answer("reload the Draw and Teams", "1", 1);
  dialogs.Answer("Category of the race", "EL", 1);
  ASSERT_EQ(Draw(), 1);
  EXPECT_EQ(
      std::count(dialogs.Prompts().begin(), dialogs.Prompts().end(), common::GetResString(7517)),
      2);
  EXPECT_FALSE(Asked("Group Code"));
  // The second draw adds its note behind the first instead of replacing it. "FOOTER 1 ", the first
  // note and a blank take 43 of the 65 bytes, so only the first 22 characters of the second note
  // fit and the text ends after "C 3 ".
  EXPECT_EQ(FirstFooter(), "FOOTER 1 DRAW: A 1 V B 2 - C 3 V D 4 V E 5 DRAW: A 1 V B 2 - C 3 ");

  // Any other answer keeps the league: no category question, the same draw.
  const size_t asked = dialogs.Prompts().size();
  ASSERT_EQ(Draw(), 1);
  const std::vector<std::string> later(dialogs.Prompts().begin() + static_cast<long>(asked),
                                       dialogs.Prompts().end());
  EXPECT_EQ(std::count(later.begin(), later.end(), common::GetResString(7517)), 0);
  // Entry 6 is Cedar's second racer, who had position 9 in the first draw as well.
  EXPECT_EQ(Result()[6].start, "9");
}

TEST_F(LeagueDraw, WithoutALineForTodayTheDatesAreListedAndAskedUntilOneIsChosen) {
  platform::SetClockOverride({2025, 4, 1, 9, 0, 0});
  Racers(kRoundRacers);
  GroupCode("7");
  dialogs.Answer("Category of the race", "K1");
  // The list has three dates, so only 1 to 3 is a valid choice. Blank, 0, 4 and "x" each bring the
  // list up again, and with the "2" that is accepted it is shown five times.
  for (const char* typed : {"", "0", "4", "x"})
    dialogs.Answer("number associated with the Date", typed, 1);
  dialogs.Answer("number associated with the Date", "2", 1);
  dialogs.Answer("missing bib numbers", "");

  EXPECT_EQ(Draw(), 1);
  const std::string list =
      common::GetResString(7503) + "\r\n1: 2025-01-15\r\n2: 2025-02-01\r\n3: 2025-03-01\r\n";
  EXPECT_EQ(std::count(dialogs.Prompts().begin(), dialogs.Prompts().end(), list), 5);
  // B 1 V A 2 V C 3: Blue starts each round.
  EXPECT_EQ(League().GetDrawText(), "B 1 V A 2 V C 3");
  // Round 1 is Blue, Red, Green on 1 to 3 and round 2 the same on 4 to 6. Blue has no third racer,
  // so in round 3 Red takes 7 and Green 8.
  EXPECT_EQ(Result()[1], (Drawn{"2", "2"}));  // Red's first
  EXPECT_EQ(Result()[6], (Drawn{"1", "1"}));  // Blue's first
  EXPECT_EQ(Result()[0], (Drawn{"8", "8"}));  // Green's third
}

TEST_F(LeagueDraw, AnEmptyOrUnknownGroupCodeAsksAgain) {
  Racers(kRoundRacers);
  // 99 is unknown and raises the question for the first time. The blank and 55 raise it twice
  // more, and 7 ends it, which makes three prompts.
  GroupCode("99");
  dialogs.Answer("Category of the race", "K1");
  dialogs.Answer("correct Group Code", "", 1);
  dialogs.Answer("correct Group Code", "55", 1);
  dialogs.Answer("correct Group Code", "7", 1);
  dialogs.Answer("missing bib numbers", "");
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(
      std::count(dialogs.Prompts().begin(), dialogs.Prompts().end(), common::GetResString(7501)),
      3);
  EXPECT_EQ(League().GetGroupCode(), 7);
}

TEST_F(LeagueDraw, ACategoryThatIsEmptyOrHoldsACommaIsAskedAgain) {
  Racers(kRoundRacers);
  GroupCode("7");
  // The blank answer counts as empty once trimmed and "K,", though not empty, holds the separator,
  // so "K1" answers the third question.
  dialogs.Answer("Category of the race", " ", 1);
  dialogs.Answer("Category of the race", "K,", 1);
  dialogs.Answer("Category of the race", "K1", 1);
  dialogs.Answer("missing bib numbers", "");
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(
      std::count(dialogs.Prompts().begin(), dialogs.Prompts().end(), common::GetResString(7517)),
      3);
  // The comma is refused with a message naming the category; the blank answer is not.
  EXPECT_TRUE(
      dialogs.WasAsked("may not hold a comma: the league file separates its values with "
                       "commas. Category: K,"));
  EXPECT_EQ(League().GetCatagory(), "K1");
}

// A category with the league file's separator never reaches the league, by any way in.
TEST_F(LeagueDraw, ACategoryWithACommaNeverReachesTheLeagueFile) {
  // Connects racers::SetLeagueCategory to the league; the loop below calls the league through it.
  league::InstallLeagueHooks();
  struct Case {
    const char* category;
    const char* kept;
    bool refused;
  };
  // The rows build on each other: a refused category leaves the one before it, so "K,1" and ","
  // still show "K1", and "E,L " shows the "EL" just set.
  const Case cases[] = {
      {"K1", "K1", false}, {"K,1", "K1", true},  {",", "K1", true},
      {"EL", "EL", false}, {"E,L ", "EL", true},
  };
  for (const Case& c : cases) {
    const size_t before = dialogs.Prompts().size();
    racers::SetLeagueCategory(c.category);
    EXPECT_EQ(League().GetCatagory(), c.kept) << c.category;
    EXPECT_EQ(dialogs.Prompts().size() > before, c.refused) << c.category;
    // The league file's first line keeps its seven values.
    const std::string text = League().Serialize();
    // With "K,1" let through, the line would split into eight values and each one after the
    // category would be read from the wrong place.
    EXPECT_EQ(common::SplitAt(text.substr(0, text.find('\r')), ',').size(), 7u) << c.category;
  }
  League().SetCatagory("A,B");  // the model itself does not take it either
  EXPECT_EQ(League().GetCatagory(), "EL");
}

TEST_F(LeagueDraw, SkiCrossKeepsThePositionsAndTakesBibsFromThem) {
  Header("SX");
  // In ski cross the start position comes from the record and the order field is not used, so
  // Green Two's blank order does no harm. With bib 2 skipped, positions 1, 2, 3 and 4 get bibs 1,
  // 3, 4 and 5. Green One's old bib 9 is replaced, and his position " 2" is read despite the
  // blank.
  Racers({{"RED One", "Red", 1, "", "3"},
          {"BLUE One", "Blue", 1, "", "1"},
          {"GREEN One", "Green", 1, "9", " 2"},
          {"GREEN Two", "Green", -1, "", "4"}});
  GroupCode("7");
  dialogs.Answer("Category of the race", "K1");
  dialogs.Answer("missing bib numbers", "2");
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(Result(), (std::vector<Drawn>{{"3", "4"}, {"1", "1"}, {"2", "3"}, {"4", "5"}}));
}

// Racers the draw cannot place: a message names them and nothing is written.
TEST_F(LeagueDraw, RacersThatCannotBePlacedStopTheDrawBeforeAnyWrite) {
  struct Case {
    const char* what;
    std::string discipline;
    std::vector<Entry> racers;
    const char* bibs;
    std::string message;  // text of the message shown, and a racer it names
    // Empty where the message names no racer; the search for it then succeeds in any prompt.
    const char* named;
  };
  // An order of 0.2 rounds to 0, which is no position. The bib over 999 arises from the skip:
  // position 999 lies past the skipped 5 and would need bib 1000, hence "999 / 1000" in the
  // message.
  const std::vector<Case> cases = {
      {"blank order",
       "S",
       {{"RED One", "Red", 1},
        {"RED Blank", "Red", -1},
        {"BLUE One", "Blue", 1},
        {"GREEN One", "Green", 1}},
       "",
       common::GetResString(9661),
       "RED Blank (Red)"},
      {"order zero",
       "S",
       {{"RED One", "Red", 1},
        {"RED Zero", "Red", 0.2f},
        {"BLUE One", "Blue", 1},
        {"GREEN One", "Green", 1}},
       "",
       common::GetResString(9661),
       "RED Zero (Red)"},
      {"two racers on one position",
       "S",
       {{"RED One", "Red", 1},
        {"RED Again", "Red", 1},
        {"BLUE One", "Blue", 1},
        {"GREEN One", "Green", 1}},
       "",
       common::GetResString(9662),
       "RED Again (Red)"},
      {"a bib over 999",
       "SX",
       {{"RED One", "Red", 1, "", "999"},
        {"BLUE One", "Blue", 1, "", "1"},
        {"GREEN One", "Green", 1, "", "2"}},
       "5",
       common::GetResString(9663),
       "RED One (Red) 999 / 1000"},
      {"no position to keep",
       "SX",
       {{"RED One", "Red", 1, "", "1"},
        {"BLUE One", "Blue", 1, "", ""},
        {"GREEN One", "Green", 1, "", "2"}},
       "",
       common::GetResString(9663),
       "BLUE One (Blue)"},
      {"an unknown team",
       "S",
       {{"RED One", "Red", 1},
        {"BLUE One", "Blue", 1},
        {"PINK One", "Pink", 1},
        {"GREEN One", "Green", 1}},
       "",
       "Team <Pink> is not in the race.",
       ""},
      {"a team without racers",
       "S",
       {{"RED One", "Red", 1}, {"BLUE One", "Blue", 1}},
       "",
       "Team <Green> does not have any racers.",
       ""},
      {"bibs to skip that do not convert", "S", kRoundRacers, "5,x", common::GetResString(7514),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    shell::ProgramFolder = program.folder();
    platform::SetClockOverride({2025, 1, 15});
    Header(c.discipline);
    Racers(c.racers);
    // An old results file, which must still exist after the refusal.
    testsupport::WriteFileBytes(Path("CLC"), "old");
    testsupport::ScriptedDialogs answers;
    GroupCode("7");
    answers.Answer("Category of the race", "K1");
    answers.Answer("missing bib numbers", c.bibs);
    const std::string racers = Bytes("RCR"), header = Bytes("HDR");

    EXPECT_EQ(Draw(), 0);
    bool shown = false;
    // The message and the racer must stand in the same prompt; found in two different ones they
    // would prove nothing.
    for (const std::string& prompt : answers.Prompts())
      if (prompt.find(c.message) != std::string::npos && prompt.find(c.named) != std::string::npos)
        shown = true;
    EXPECT_TRUE(shown) << c.message;
    EXPECT_FALSE(answers.WasAsked("Complete"));
    EXPECT_EQ(Bytes("RCR"), racers);
    EXPECT_EQ(Bytes("HDR"), header);
    EXPECT_TRUE(std::filesystem::exists(Path("CLC")));
  }
}

// A damaged registration file: the draw ends with a message or passes the line over, and
// the race files stay as they were.
TEST_F(LeagueDraw, ADamagedRegistrationFileLeavesTheRaceAsItWas) {
  struct Case {
    const char* what;
    std::string groups, schedule;
    std::string message;
  };
  const std::string schedule = "7,2025-01-15,Hilltop,10:00,A 1 V B 2 V C 3\r\n";
  const std::vector<Case> cases = {
      {"nine teams", "7,Red,Blue,Green,T4,T5,T6,T7,T8,T9\r\n", schedule,
       common::GetResString(9641)},
      {"a team letter beyond the eight", "7,Red,Blue,Green\r\n",
       "7,2025-01-15,Hilltop,10:00,A 1 V I 2\r\n", common::GetResString(9642)},
      {"a group without race dates", "7,Red,Blue,Green\r\n", "8,2025-01-15,X,10:00,A 1 V B 2\r\n",
       common::GetResString(9660)},
      // The group field "x7" is no number: the line is passed over, the group code asked
      // for (and cancelled here).
      {"a group field that is no number", "x7,Red,Blue,Green\r\n", schedule,
       common::GetResString(7501)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    shell::ProgramFolder = program.folder();
    platform::SetClockOverride({2025, 1, 15});
    // Overwrites the registration file copied by SetUp, with the section names built from the
    // category K1 that is answered below.
    testsupport::WriteFileBytes(Ini(),
                                "[K1-GROUPS]\r\n" + c.groups + "[K1-SCHEDULE]\r\n" + c.schedule);
    Header("S");
    Racers(kRoundRacers);
    testsupport::ScriptedDialogs answers;
    GroupCode("7");
    answers.Answer("Category of the race", "K1");
    // Used by the last row alone, where no line matches group 7; there the expected message is the
    // question itself.
    answers.AnswerInput("correct Group Code", "", 0);
    answers.Answer("missing bib numbers", "");
    const std::string racers = Bytes("RCR"), header = Bytes("HDR");

    EXPECT_EQ(Draw(), 0);
    EXPECT_TRUE(answers.WasAsked(c.message));
    // The lists are checked before the bibs are asked for, so the draw ends without this question.
    EXPECT_FALSE(answers.WasAsked("missing bib numbers"));
    EXPECT_EQ(Bytes("RCR"), racers);
    EXPECT_EQ(Bytes("HDR"), header);
    // The refused list is not kept: a mended file is read at the next draw.
    EXPECT_FALSE(League().IsVsSet());
    // The category is answered before its lists are read and stays set when they are refused.
    EXPECT_EQ(League().GetCatagory(), "K1");
  }
}

TEST_F(LeagueDraw, TheOrderFieldFollowsTheDiscipline) {
  // One-letter disciplines are matched with or without the leading blank. SC and AC share one seed
  // field. SX and an empty discipline give 0, meaning that there is no order field to read.
  const std::pair<const char*, int> cases[] = {
      {" D", rf::SeedDH}, {" S", rf::SeedSL}, {"G", rf::SeedGS},
      {"SG", rf::SeedSG}, {"SC", rf::SeedSC}, {"AC", rf::SeedSC},
      {"KK", rf::SeedKK}, {"SX", 0},          {"", 0}};
  for (const auto& [discipline, field] : cases)
    EXPECT_EQ(league::LeagueOrderField(discipline), field) << discipline;
}

}  // namespace
