// The header, jury and weather checks: the discipline and its change once run times
// exist, race gender and level, the event level with its penalties, vertical drops.
#include "entry/HeaderChecks.h"

#include "EntryFixture.h"
#include "common/StringTable.h"
#include "league/League.h"
#include "points/ParaFactors.h"
#include "racefile/JuryElevations.h"
#include "racefile/WeatherFile.h"
#include "racers/RacerState.h"

namespace {

using entrytest::EntryTest;

// Exercises the header, jury and weather checks directly and, where a change needs the stored
// value and the box, through Leave. The checks return true when the input is refused, and they
// report through the scripted dialogs. Several also write global race state such as the class
// level, series type and weather values, so the tests preset those globals and look for changes.
class HeaderChecksTest : public EntryTest {};

TEST_F(HeaderChecksTest, DisciplineCodesWithoutRunTimes) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // The two-letter forms SL, GS and DH are accepted but stored as S, G and D. The check rewrites
  // the string passed to it, so callers must go on with the changed value.
  const Case accepted[] = {{"S", "S"},   {"G", "G"},   {"D", "D"},   {"SG", "SG"},
                           {"SC", "SC"}, {"AC", "AC"}, {"SX", "SX"}, {"KK", "KK"},
                           {"SL", "S"},  {"GS", "G"},  {"DH", "D"}};
  Prepare("HDR");
  for (const Case& c : accepted) {
    std::string code = c.typed;
    EXPECT_FALSE(entry::CheckDisciplineCode(code, 6)) << c.typed;
    EXPECT_EQ(code, c.stored);
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
  // Codes must match exactly, including case. Even " S" is refused as typed input, although the
  // stored discipline may carry that leading blank.
  for (const char* bad : {"s", "gs", "SS", "", " S"}) {
    std::string code = bad;
    testsupport::ScriptedDialogs local;
    EXPECT_TRUE(entry::CheckDisciplineCode(code, 6)) << "'" << bad << "'";
    EXPECT_TRUE(local.WasAsked("VALID RACE TYPES: S, G, D, SG, AC, SC, SX, KK"));
  }
  // A combined race chosen before any run seeds from its own points.
  Value(7) = "SG";
  std::string code = "AC";
  EXPECT_FALSE(entry::CheckDisciplineCode(code, 6));
  EXPECT_EQ(racers::ScSeedDiscipline, "AC");
}

TEST_F(HeaderChecksTest, DisciplineChangeOnceRunTimesExist) {
  // One racer with a time of 83.45 is enough to switch on the rules for changing the discipline.
  WriteRacers({{"SMITH John", "12345", {}, {{15, 83.45f}}}});
  Prepare("HDR");
  const int box = Box(7);
  ASSERT_GT(box, 0);

  // Slalom to giant slalom: refused, the box shows the stored discipline again.
  Value(7) = " S";
  entry::SetBoxText(box, "G");
  EXPECT_EQ(Leave(7, "G"), entry::kEntryError);
  EXPECT_EQ(entry::BoxText(box), "S");
  EXPECT_EQ(Value(7), " S");
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_EQ(dialogs.Views()[0].prompt,
            "CAN NOT CHANGE DISCIPLINE - RACERS HAVE RUN TIMES\r"
            "CREATE NEW FILE AND COPY THIS  FILE, BLANKING RACERS TIMES");
  EXPECT_EQ(dialogs.Views()[0].title, "Trivenko Message");

  // The same discipline again is no change.
  EXPECT_EQ(Leave(7, "SL"), "S");

  // Super-G to super combined: the seed points question, then the F-factor reminder.
  Value(7) = "SG";
  // Confirms the seed points question. Without a scripted answer the question counts as cancelled,
  // which the next case relies on.
  dialogs.Answer("This will Change the Seed Points", "1", 1);
  EXPECT_EQ(Leave(7, "SC"), "SC");
  EXPECT_TRUE(
      dialogs.WasAsked("keep the RUN times and BIB numbers from the original race.\r\n"
                       "\r\nIs this what is required"));
  EXPECT_TRUE(dialogs.WasAsked("Do Not Forget to change the 'F Factor'"));
  EXPECT_EQ(racers::ScSeedDiscipline, "SC");

  // Cancelled: refused as any other change.
  Value(7) = "SG";
  // New dialogs without an answer, so the confirmation above no longer applies.
  testsupport::ScriptedDialogs cancelled;
  EXPECT_EQ(Leave(7, "AC"), entry::kEntryError);
  EXPECT_TRUE(cancelled.WasAsked("Is this what is required"));
  EXPECT_TRUE(cancelled.WasAsked("CAN NOT CHANGE DISCIPLINE"));
  // After the refusal the box shows the stored discipline again, not the "AC" that was typed.
  EXPECT_EQ(entry::BoxText(box), "SG");

  // Between the combined races: a reminder, and accepted.
  Value(7) = "SC";
  testsupport::ScriptedDialogs combined;
  EXPECT_EQ(Leave(7, "AC"), "AC");
  // Exactly one message: changing between SC and AC asks no seed points question.
  ASSERT_EQ(combined.Views().size(), 1u);
  EXPECT_EQ(combined.Views()[0].prompt.find("PLEASE keep in mind that changing combined"), 0u);
  EXPECT_EQ(combined.Views()[0].title, "Error Message");
}

TEST_F(HeaderChecksTest, RaceGenderAndLevel) {
  racefile::RaceLevel = "NAT";
  for (const char* g : {"M", "F", "B"}) EXPECT_FALSE(entry::CheckRaceGender(g)) << g;
  racefile::RaceLevel = "FIS";
  EXPECT_FALSE(entry::CheckRaceGender("F"));
  // B is valid at national level but refused for FIS races.
  EXPECT_TRUE(entry::CheckRaceGender("B"));
  EXPECT_TRUE(entry::CheckRaceGender("m"));
  // Two prompts for the two refusals, so the accepted genders showed nothing.
  EXPECT_EQ(dialogs.Prompts().size(), 2u);
  EXPECT_TRUE(dialogs.WasAsked("VALID GENDER: M=MEN, F=FEMALE"));

  // A nonzero start value shows which levels touch the series type: SRS keeps the 3, NAT resets it
  // to 0 and sets SkipSeriesOptions.
  racefile::SeriesType = 3;
  EXPECT_FALSE(entry::CheckRaceLevel("SRS"));
  EXPECT_FALSE(entry::SkipSeriesOptions);
  EXPECT_EQ(racefile::SeriesType, 3);
  EXPECT_FALSE(entry::CheckRaceLevel("NAT"));
  EXPECT_TRUE(entry::SkipSeriesOptions);
  EXPECT_EQ(racefile::SeriesType, 0);
  EXPECT_EQ(league::CurrentLeague().GetTempCatagory(), "");
  EXPECT_FALSE(entry::CheckRaceLevel("LGR"));
  EXPECT_EQ(league::CurrentLeague().GetTempCatagory(), "LGR");
  EXPECT_FALSE(entry::CheckRaceLevel("FIS"));
  EXPECT_EQ(league::CurrentLeague().GetTempCatagory(), "LGR");  // stays for the run
  // Exact match again: lower case and a trailing blank are both refused.
  for (const char* bad : {"fis", "REC", "", "FIS "}) {
    testsupport::ScriptedDialogs local;
    EXPECT_TRUE(entry::CheckRaceLevel(bad)) << bad;
    EXPECT_TRUE(local.WasAsked("VALID LEVEL: SRS, FIS or NAT"));
  }
}

TEST_F(HeaderChecksTest, EventLevelTable) {
  struct Case {
    const char* level;
    const char* discipline;
    bool para;
    const char* code;
    bool refused;
    const char* message;
    // Expected RaceClassLevel afterwards. "old" means the check left the preset alone, which
    // happens for 3a outside ski cross; the other refusals clear it.
    const char* classCode;
    // Expected WeatherValue9, where -1 means that it was not written.
    double minimum;
  };
  // clang-format off
  const Case cases[] = {
      {"FIS", " S", false, "1",  false, "",    "1",  6},
      {"FIS", " S", false, "2",  false, "",    "2",  8},
      {"FIS", " S", false, "3",  false, "",    "3",  9},
      {"FIS", " S", false, "4",  false, "",    "4",  40},
      {"FIS", "SX", false, "3a", false, "",    "3a", 9},
      {"FIS", "SX", false, "3A", false, "",    "3a", 9},
      {"FIS", " S", false, "3a", true,  "Race Level must be 1,2,3 or 4", "old", -1},
      {"NAT", " S", false, "3A", false, "",    "",   -1},
      {"FIS", "SX", false, "5",  false, "",    "5",  -1},
      {"FIS", " G", false, "5",  true,  "Race Level must be 1,2,3 or 4", "", -1},
      {"FIS", " S", false, "",   true,  "FIS Races require the Race Level Entered", "", -1},
      {"FIS", " S", false, "7",  true,  "FIS Races require the Race Level Entered", "", -1},
      {"FIS", " S", true,  "",   false, "",    "",   40},
      {"FIS", " S", true,  "7",  false, "",    "7",  40},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.discipline + " '" + c.code + "'");
    testsupport::ScriptedDialogs local;
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    // Set in both directions for every row, because the para state would otherwise carry over from
    // the row before. With para active an empty or unknown code is accepted and the minimum is 40.
    if (c.para) points::RaceParaFactors().SetParaActive();
    else points::RaceParaFactors().SetParaDeactive();
    // Presets that no accepted code produces, so an untouched value can be told from a written
    // one.
    racefile::RaceClassLevel = "old";
    racefile::WeatherValue9 = -1;
    racefile::WeatherValue10 = -1;
    EXPECT_EQ(entry::CheckRaceClass(c.code), c.refused);
    EXPECT_EQ(racefile::RaceClassLevel, c.classCode);
    EXPECT_EQ(racefile::WeatherValue9, c.minimum);
    // The two weather values are written together or not at all: a level with a minimum also sets
    // this one to 999.
    EXPECT_EQ(racefile::WeatherValue10, c.minimum < 0 ? -1 : 999);
    if (c.refused) EXPECT_TRUE(local.WasAsked(c.message));
    else EXPECT_TRUE(local.Prompts().empty());
  }
}

TEST_F(HeaderChecksTest, RequiredText) {
  // A leading blank does no harm; text made up of blanks alone is refused.
  EXPECT_FALSE(entry::CheckRequiredText(" 1010"));
  EXPECT_TRUE(entry::CheckRequiredText("   "));
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER A VALUE"));
}

TEST_F(HeaderChecksTest, VerticalDrop) {
  racefile::SetStartElevation1("1500");
  racefile::SetFinishElevation1("1150");
  // 1500 - 1150 = 350, returned as plain text without padding or unit.
  EXPECT_EQ(entry::CalcVerticalDrop1(14, 4), "350");
  racefile::SetFinishElevation1("1500");
  // Equal elevations give an empty text rather than "0", the same as a finish above the start.
  EXPECT_EQ(entry::CalcVerticalDrop1(14, 4), "");
  racefile::SetFinishElevation1("1600");
  EXPECT_EQ(entry::CalcVerticalDrop1(14, 4), "");
  // The elevation may carry its unit: "2045 m" is read as 2045, and 2045 - 1000 = 1045.
  racefile::SetStartElevation2("2045 m");
  racefile::SetFinishElevation2("1000");
  EXPECT_EQ(entry::CalcVerticalDrop2(15, 5), "1045");
  EXPECT_EQ(entry::CalcVerticalDrop1(14, 4), "");  // course 1 untouched
}

}  // namespace
