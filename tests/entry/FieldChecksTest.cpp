// The check dispatcher of the entry form by record type and field, the copy of the values
// kept while the racer viewer is open, and bad input in every kind of box.
#include "entry/FieldChecks.h"

#include "EntryFixture.h"
#include "common/DialogScript.h"
#include "league/League.h"
#include "points/ParaFactors.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "racefile/WeatherFile.h"

namespace {

using entrytest::EntryTest;

// Drives the entry form's checks as a user would: prepare a record type, leave a field with some
// text, then compare the returned text, the stored field value and the messages shown. Accepted
// text comes back in its stored form, while refused text comes back as kEntryError and leaves the
// stored value alone. ShowCheckedValue is shared state that a check sets when its result has to be
// written back into the box.
class FieldChecksTest : public EntryTest {};

TEST_F(FieldChecksTest, HeaderTitlesAreCentredAndCut) {
  Prepare("HDR");
  ASSERT_EQ(racefile::iFLD[1][3], 40);
  // The text is trimmed first, then centred with blanks on the left only. It has 15 characters in
  // a width of 40, and (40 - 15) / 2 rounds down to 12.
  EXPECT_EQ(Leave(1, "  SKI CLUB, NORTH  "), std::string(12, ' ') + "SKI CLUB, NORTH");
  EXPECT_TRUE(entry::ShowCheckedValue);
  EXPECT_EQ(Leave(1, "0123456789"), std::string(15, ' ') + "0123456789");
  // Text longer than the field is cut at the field width of 40 instead of being refused.
  EXPECT_EQ(Leave(1, std::string(45, 'X')), std::string(40, 'X'));
  // Footers keep the text as typed, commas included.
  EXPECT_EQ(Leave(9, " a, b "), " a, b ");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(FieldChecksTest, HeaderDateAndLocation) {
  Prepare("HDR");
  EXPECT_EQ(Leave(6, "15-01-2025/ Hilltop"), "15-01-2025/ Hilltop");
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_TRUE(dialogs.Prompts().empty());
  // The group code belongs to league races.
  EXPECT_EQ(Leave(6, "15-01-2025/ 12 - Hilltop"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Please Set LGR to Category before adding Group Code."));
  EXPECT_EQ(Leave(12, "LGR"), "LGR");
  EXPECT_EQ(racefile::RaceLevel, "LGR");
  EXPECT_EQ(Leave(6, "15-01-2025/ 12 - Hilltop"), "15-01-2025/ 12 - Hilltop");
  EXPECT_EQ(league::CurrentLeague().GetGroupCode(), 12);
  // With level LGR the group code becomes compulsory, so the text accepted at the start of the
  // test is now refused.
  EXPECT_EQ(Leave(6, "15-01-2025/ Hilltop"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Please add a group code in the form DD-MM-YYYY/ GC - Location"));
  EXPECT_EQ(Leave(6, "15-01-2025/ 1x - Hilltop"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Please enter a numeric group code."));
  EXPECT_EQ(Leave(6, "15-01-2025 Hilltop"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("FORMAT ERROR - NO '/' FOUND"));
  // Three refusals later the field still holds the last accepted text.
  EXPECT_EQ(Value(6), "15-01-2025/ 12 - Hilltop");
}

TEST_F(FieldChecksTest, CommasBecomeBlanksOnJuryForerunnerAndRacerScreens) {
  Prepare("JRY");
  EXPECT_EQ(Leave(2, "GRAND,PRIX"), "GRAND PRIX");
  Prepare("FOR");
  // The comma is replaced, not removed, so a trailing blank stays in the result.
  EXPECT_EQ(Leave(15, "45,"), "45 ");
  Prepare("WTH");
  // Weather texts are the exception among these screens and keep their commas.
  EXPECT_EQ(Leave(1, "SUNNY, COLD"), "SUNNY, COLD");
  entry::AddRacerMode = true;
  Prepare("RCR");
  EXPECT_EQ(Leave(3, "A,B"), "A B");
  // An unknown record type runs no check: the text passes through with its comma, and
  // ShowCheckedValue ends up false.
  entry::RecType = "XXX";
  EXPECT_EQ(entry::ValidateEntryField(1, "a,b", ""), "a,b");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(FieldChecksTest, JuryOfficialsAndForerunners) {
  Prepare("JRY");
  ASSERT_EQ(racefile::iFLD[1][3], 25);
  // The nation part is pushed to the right edge of the field: 5 characters of name, 9 blanks and
  // 11 characters of nation and number fill the width of 25.
  EXPECT_EQ(Leave(1, "J.DOE CAN - 12345"), "J.DOE" + std::string(9, ' ') + "CAN - 12345");
  // A blank official is accepted and stored as empty. The nation is demanded once a name has been
  // typed, as the next check shows.
  EXPECT_EQ(Leave(7, "  "), "");
  EXPECT_EQ(Leave(10, "SMITH"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("NO NATION / CLUB ENTERED"));
  Prepare("FOR");
  // The last word is taken as the nation, so a name of two words stays together: 9 + 7 + 3
  // characters make 19.
  EXPECT_EQ(Leave(3, "ANNA BERG SUI"), "ANNA BERG" + std::string(7, ' ') + "SUI");
  // A colon is accepted as the decimal separator, and the fraction is filled up to two digits.
  EXPECT_EQ(Leave(17, "10:3"), "10.30");
}

TEST_F(FieldChecksTest, JuryElevationsAndVerticalDrops) {
  racefile::RaceDiscipline = "SC";
  // These masks give the elevation and drop boxes a width of 5. They are set before Prepare, and
  // the width is asserted right after it because the padding expected below depends on it.
  for (int k : {8, 9, 11, 12, 14, 15, 17, 18}) racefile::cFLD[k][3] = "#####";
  Prepare("JRY");
  ASSERT_EQ(racefile::iFLD[14][3], 5);
  EXPECT_EQ(Leave(8, "1500"), " 1500 m");
  EXPECT_EQ(Leave(11, "1150"), " 1150 m");
  // Leaving the finish elevation fills the drop field by itself: 1500 - 1150 = 350.
  EXPECT_EQ(Value(14), "  350 m");
  // Typing into the drop box has no effect.
  EXPECT_EQ(Leave(14, "999"), "  350 m");
  EXPECT_EQ(Value(14), "  350 m");
  // A new start elevation recomputes the drop.
  EXPECT_EQ(Leave(8, "1650 m"), " 1650 m");
  // The finish elevation of 1150 is still stored, so the new drop is 1650 - 1150 = 500.
  EXPECT_EQ(Value(14), "  500 m");
  // A start elevation of 0 clears the finish elevation and the drop of its course, and an
  // empty value carries no unit.
  EXPECT_EQ(Leave(8, ""), "");
  EXPECT_EQ(Value(11), "");
  EXPECT_EQ(Value(14), "");
  EXPECT_EQ(racefile::FinishElevation1, 0);
  EXPECT_EQ(Leave(14, "999"), "");
  // Left again as a second save leaves them: still no unit, and the unit never twice.
  EXPECT_EQ(Leave(11, Value(11)), "");
  EXPECT_EQ(Leave(8, " 1650 m"), " 1650 m");
  EXPECT_EQ(Leave(8, ""), "");
  // Course 2 of a combined race.
  EXPECT_EQ(Leave(9, "2000"), " 2000 m");
  EXPECT_EQ(Leave(12, "1400"), " 1400 m");
  // Course 2 works on fields 9, 12 and 15 independently of course 1: 2000 - 1400 = 600.
  EXPECT_EQ(Value(15), "  600 m");
  EXPECT_EQ(Leave(17, "2150 m"), " 2150 m");
  // A finish above the start: no drop.
  EXPECT_EQ(Leave(12, "2100"), " 2100 m");
  EXPECT_EQ(Value(15), "");
}

TEST_F(FieldChecksTest, HomologationNumbersOfNationalRaces) {
  racefile::RaceDiscipline = "SC";
  Prepare("JRY");
  // The course name in field 2 decides what an empty homologation number in field 23 becomes:
  // "N/A" with a name, still empty without one.
  Value(2) = "GRAND PRIX";
  EXPECT_EQ(Leave(23, ""), "N/A");
  EXPECT_TRUE(entry::ShowCheckedValue);
  EXPECT_EQ(Leave(24, ""), "");  // course 2 has no name
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_EQ(Leave(23, "12345/01/22"), "12345/01/22");
  // At FIS level the "N/A" filling is off, so the same empty input stays empty although the course
  // still has its name.
  racefile::RaceLevel = "FIS";
  EXPECT_EQ(Leave(23, ""), "");
}

TEST_F(FieldChecksTest, Codex) {
  Prepare("JRY");
  EXPECT_EQ(Leave(30, "NAT26.0001"), "NAT26.0001");
  EXPECT_TRUE(entry::ShowCheckedValue);
  racefile::RaceGender = "B";
  // Cancel at the gender warning, and a number that is no number: refused as typed.
  entry::SetBoxText(Box(30), "NAT12A45");
  // The validator is called directly here, with the box text set by hand, so that the box can be
  // checked afterwards: it keeps the bad text for correction while the field keeps the old codex.
  EXPECT_EQ(entry::ValidateEntryField(Box(30), "NAT12A45", ""), entry::kEntryError);
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_TRUE(dialogs.WasAsked("CODEX FORMAT ERROR for a NAT Level Race"));
  EXPECT_EQ(entry::BoxText(Box(30)), "NAT12A45");
  EXPECT_EQ(Value(30), "NAT26.0001");
  EXPECT_EQ(racefile::RaceCodex, "");
  // A valid number: accepted as the recreational codex.
  EXPECT_EQ(Leave(30, "NAT1234"), "REC1234");
}

TEST_F(FieldChecksTest, WeatherFactorsAndEventLevel) {
  racefile::RaceLevel = "FIS";
  Prepare("WTH");
  EXPECT_EQ(Leave(5, "730"), "730");
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_EQ(Leave(6, "  "), entry::kEntryError);
  EXPECT_EQ(Leave(8, "2"), "2");
  // Accepting the event level has side effects beyond the field itself: it sets RaceClassLevel and
  // both weather values, here 8 and 999 for level 2.
  EXPECT_EQ(racefile::RaceClassLevel, "2");
  EXPECT_EQ(racefile::WeatherValue9, 8);
  EXPECT_EQ(racefile::WeatherValue10, 999);
}

TEST_F(FieldChecksTest, RacerGroupIsTenCharacters) {
  entry::AddRacerMode = true;
  Prepare("RCR");
  // The text is trimmed and then filled with blanks to exactly ten characters. Longer text is cut
  // to ten.
  EXPECT_EQ(Leave(35, " LW "), "LW        ");
  EXPECT_EQ(Leave(35, "ABCDEFGHIJKL"), "ABCDEFGHIJ");
  EXPECT_EQ(Leave(3, "CLUB"), "CLUB");
  EXPECT_TRUE(entry::ShowCheckedValue);
}

TEST_F(FieldChecksTest, SaveAndReleaseKeepTheFirstCopy) {
  // Fields 1 and 48 are checked as a low and a high field number, to show that the copy reaches
  // beyond the first fields.
  Value(1) = "SMITH John";
  Value(48) = "x";
  entry::SaveRestoreFields("Release");  // nothing kept: nothing changes
  EXPECT_EQ(Value(1), "SMITH John");
  entry::SaveRestoreFields("Save");
  Value(1) = "OTHER Racer";
  // A second Save while a copy is held is ignored. If it overwrote the copy, Release would bring
  // back "OTHER Racer" instead of the original name.
  entry::SaveRestoreFields("Save");
  Value(1) = "THIRD Racer";
  Value(48).clear();
  entry::SaveRestoreFields("save");  // exact commands only
  entry::SaveRestoreFields("Release");
  EXPECT_EQ(Value(1), "SMITH John");
  EXPECT_EQ(Value(48), "x");
  EXPECT_FALSE(entry::FieldValuesSaved);
  Value(1) = "AFTER";
  // The first Release used up the copy, so a second one must not bring the old name back over
  // newer input.
  entry::SaveRestoreFields("Release");
  EXPECT_EQ(Value(1), "AFTER");
}

// Bad input in any box: "!!ERROR!!", the field keeps its value and the message is shown.
struct BadInput {
  const char* recType;
  const char* level;
  char mode;  // 'A' add racer, 'B' bib entry, 'R' run-1 times, '-' none
  // A field number of the record, not a box number.
  int field;
  const char* text;
  const char* message;
  // Another field to fill beforehand, for checks that depend on it; 0 means none. The gate row
  // needs it, since gate 0 is refused there with "DSQ" in field 12.
  int presetField = 0;
  const char* presetValue = "";
};

// clang-format off
const BadInput kBadInputs[] = {
    {"HDR", "NAT", '-', 6,  "15-06-2025 Hilltop",     "FORMAT ERROR - NO '/' FOUND"},
    {"HDR", "NAT", '-', 6,  "31-02-2025/ Hilltop",    "Date Incorrect - Invalid Day"},
    {"HDR", "NAT", '-', 7,  "XX",                     "VALID RACE TYPES"},
    {"HDR", "NAT", '-', 8,  "W",                      "VALID GENDER: M=MEN, F=FEMALE"},
    {"HDR", "NAT", '-', 12, "ABC",                    "VALID LEVEL: SRS, FIS or NAT"},
    {"JRY", "NAT", '-', 1,  "SMITH",                  "NO NATION / CLUB ENTERED"},
    {"JRY", "NAT", '-', 30, "NAT12",                  "CODEX FORMAT ERROR for a NAT Level Race"},
    {"FOR", "NAT", '-', 1,  "SMITH",                  "NO NATION / CLUB ENTERED"},
    {"WTH", "FIS", '-', 5,  "  ",                     "MUST ENTER A VALUE"},
    {"WTH", "FIS", '-', 8,  "9",                      "FIS Races require the Race Level Entered"},
    {"RCR", "NAT", 'A', 1,  "SMITH",                  "MUST ENTER- LAST AND FIRST NAMES"},
    {"RCR", "NAT", 'A', 19, "85",                     "MUST ENTER FOUR DIGITS"},
    {"RCR", "NAT", 'A', 19, "19a5",                   "MUST ENTER FOUR DIGITS"},
    {"RCR", "NAT", 'A', 19, "0000",                   "BIRTH DATE INVALID"},
    {"RCR", "NAT", 'A', 19, "2026",                   "BIRTH DATE INVALID"},
    {"RCR", "FIS", 'A', 20, " ",                      "MUST ENTER A VALUE"},
    {"RCR", "NAT", 'A', 21, "m",                      "VALID GENDER: M=MEN, F=FEMALE"},
    {"RCR", "NAT", 'A', 21, "F",                      "Gender must be the same as the File Gender"},
    {"RCR", "NAT", 'B', 5,  "  ",                     "MUST ENTER A VALUE"},
    {"RCR", "NAT", 'B', 6,  "0",                      "MUST ENTER A VALUE"},
    {"RCR", "NAT", 'B', 6,  "99",                     "START POSITION. GREATER THAN # OF RACERS"},
    {"RCR", "NAT", 'R', 12, "XX",                     "MUST ENTER < - or DNS >"},
    {"RCR", "NAT", 'R', 12, "DNQ",                    "Do not attempt to DNQ Racers in Run 1"},
    {"RCR", "NAT", 'R', 17, "0",                      "RUN TIME CAN NOT BE ZERO"},
    {"RCR", "NAT", 'R', 14, "0",                      "MUST ENTER GATE # WHERE  DISQUALIFICATION", 12, "DSQ"},
};
// clang-format on

void SetUpBadInput(entrytest::EntryTest& test, const BadInput& c) {
  racefile::RaceLevel = c.level;
  // All rows run inside one test, so the modes of the row before have to be cleared before this
  // row's mode is set.
  entry::ResetEntryModes();
  entry::AddRacerMode = c.mode == 'A';
  entry::BibEntryMode = c.mode == 'B';
  entry::RunTimeMode = c.mode == 'R';
  entry::RunNumber = c.mode == 'R' ? 1 : 0;
  entry::RecType = c.recType;
  racefile::DefineRecordFields(c.recType);
  // Clearing comes before the values below are filled in, otherwise they would be wiped too.
  entry::ClearFieldValues("ALL", 48);
  if (std::string(c.recType) == "RCR") {
    racefile::cFLD[1][1] = "SMITH John";
    // One racer is enough to make start position 99 exceed the number of racers.
    racefile::RacerCount = 1;
  }
  if (c.presetField > 0) racefile::cFLD[static_cast<size_t>(c.presetField)][1] = c.presetValue;
  // Written last as a marker: a refused input must leave exactly this text in the field.
  racefile::cFLD[static_cast<size_t>(c.field)][1] = "kept";
  (void)test;
}

TEST_F(FieldChecksTest, BadInputIsRefusedStoredNowhereAndShown) {
  for (const BadInput& c : kBadInputs) {
    SCOPED_TRACE(std::string(c.recType) + " field " + std::to_string(c.field) + " '" + c.text +
                 "'");
    // Fresh dialogs for this row, so that a message from an earlier row cannot satisfy the check.
    testsupport::ScriptedDialogs local;
    SetUpBadInput(*this, c);
    EXPECT_EQ(Leave(c.field, c.text), entry::kEntryError);
    EXPECT_EQ(Value(c.field), "kept");
    EXPECT_TRUE(local.WasAsked(c.message));
  }
}

TEST_F(FieldChecksTest, BadInputIsLoggedInTheSelfTestDialogLog) {
  for (const BadInput& c : kBadInputs) {
    SCOPED_TRACE(std::string(c.recType) + " field " + std::to_string(c.field) + " '" + c.text +
                 "'");
    // Resetting first empties the log, so a match below comes from this row. Self-test mode is
    // switched on after the reset.
    selftest::ResetState();
    selftest::SelfTestMode = true;
    SetUpBadInput(*this, c);
    EXPECT_EQ(Leave(c.field, c.text), entry::kEntryError);
    EXPECT_EQ(Value(c.field), "kept");
    // On failure the whole log is printed, which shows the message that appeared instead.
    EXPECT_NE(selftest::DialogLog.find(c.message), std::string::npos) << selftest::DialogLog;
  }
  // Leaves self-test mode off for whatever runs next.
  selftest::ResetState();
}

}  // namespace
