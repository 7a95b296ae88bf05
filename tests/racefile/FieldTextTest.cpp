// Unit texts of the entry fields and the one-button error message.
#include "racefile/FieldText.h"

#include <gtest/gtest.h>

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryElevations.h"
#include "racefile/JuryFile.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// The tests write to global tables and modes, so state is reset on both sides of each one. The
// scripted dialogs are a member and therefore exist before SetUp runs and until after TearDown.
class EntryTextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  testsupport::ScriptedDialogs dialogs;
};

TEST_F(EntryTextHelpersTest, FormatUnitText) {
  struct Case {
    const char* unit;
    const char* text;
    const char* formatted;
  };
  // The unit is added once, whatever the value already carries, and never to no value.
  const Case cases[] = {{"m", "2150", " 2150 m"},
                        {"m", " 2150 m", " 2150 m"},
                        {"m", "650 m m", "  650 m"},
                        {"m", "650m", "  650 m"},
                        {"m", "", ""},
                        {"m", "   m", ""},
                        {"m", "m m", ""},
                        {"'", "650", " 650 '"},
                        {"'", "650 ' '", " 650 '"},
                        {"'", "'", ""}};
  for (const Case& c : cases) {
    racefile::LengthUnit = c.unit;
    // The width covers the number alone, and a blank and the unit follow it. With "m", "650" is
    // padded to five places and becomes "  650 m"; with the foot sign it is padded to four.
    const int width = std::string(c.unit) == "m" ? 5 : 4;
    EXPECT_EQ(entry::FormatUnitText(c.text, width), c.formatted) << c.text;
    // Formatted again, as a second save does, it stays as it is.
    EXPECT_EQ(entry::FormatUnitText(c.formatted, width), c.formatted) << c.text;
  }
}

TEST_F(EntryTextHelpersTest, ShowErrorMessageHasOneOkayButton) {
  entry::ShowErrorMessage(1100);
  entry::ShowErrorMessage("Plain text");
  // Stops the test here if a box is missing, because the next line indexes the second one.
  ASSERT_EQ(dialogs.Views().size(), 2u);
  const common::QueryBoxView& view = dialogs.Views()[1];
  EXPECT_EQ(view.prompt.find("Plain text"), 0u);
  EXPECT_EQ(view.title, "Trivenko Message");
  EXPECT_FALSE(view.cancelVisible);
}

// Blanks are collapsed and the nation, with a suffix such as "- TD", is pushed to the right edge.
// At width 20, "SMITH John" (10) and "CAN" (3) leave 7 blanks between them. A line that is too
// long is returned uncut.
TEST_F(EntryTextHelpersTest, FormatOfficialName) {
  struct Case {
    const char* text;
    int width;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      {"SMITH John CAN", 30, "SMITH John                 CAN"},
      {"SMITH John CAN - TD", 30, "SMITH John            CAN - TD"},
      {"  SMITH   John   CAN  ", 20, "SMITH John       CAN"},
      {"NO NATION HERE", 14, "NO NATION HERE"},          // already the width
      {"A VERY LONG NAME INDEED CAN", 20, "A VERY LONG NAME INDEED CAN"},  // does not fit
      {"   ", 20, ""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(entry::FormatOfficialName(c.text, c.width), c.line);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(EntryTextHelpersTest, FormatFieldNumber) {
  entry::RunTimeMode = true;
  entry::RunNumber = 1;
  racefile::DefineRecordFields("RCR");
  // The second argument of FormatFieldNumber is a list position, not a field number. This makes
  // sure that position 2 is the run time, whose mask gives four digits and two decimals.
  ASSERT_EQ(racefile::iFLD[2][0], 17);
  EXPECT_EQ(entry::FormatFieldNumber("83.45", 2), "0083.45");
  EXPECT_EQ(entry::FormatFieldNumber(" 1:23 ", 2), "0001.23");  // the colon counts as the point
  EXPECT_EQ(entry::FormatFieldNumber("", 2), "");
  racefile::DefineRecordFields("FOR");
  const int start = racefile::iFLD[17][5];
  EXPECT_EQ(entry::FormatFieldNumber("5.3", start), "05.30");
  // An empty decimal field gives zero in the field's format.
  entry::ResetEntryModes();
  // Field 4 can be entered when adding a racer but not in run entry, where its position would be
  // 0. The modes are therefore reset before this one is set.
  entry::AddRacerMode = true;
  racefile::DefineRecordFields("RCR");
  const int points = racefile::iFLD[4][5];
  ASSERT_GT(points, 0);
  EXPECT_EQ(entry::FormatFieldNumber("", points), "0000.00");
  EXPECT_EQ(entry::FormatFieldNumber("12.5", points), "0012.50");
}

TEST_F(EntryTextHelpersTest, BirthYearText) {
  // Stars in the full year count as no year, so the two-digit year is used with "19" in front.
  // With both empty the result is empty, not a bare "19".
  racefile::cFLD[19][1] = "**** ";
  racefile::cFLD[9][1] = "85";
  EXPECT_EQ(entry::BirthYearText(), "1985");
  racefile::cFLD[19][1] = " 2008";
  EXPECT_EQ(entry::BirthYearText(), "2008");
  racefile::cFLD[19][1] = "";
  racefile::cFLD[9][1] = "";
  EXPECT_EQ(entry::BirthYearText(), "");
}

TEST_F(EntryTextHelpersTest, DateInWords) {
  std::string month = "03", day = "07", year = "2025";
  EXPECT_EQ(entry::DateTextDMY(month, day, year), "March 07 2025");
  common::LangIndex = 1;
  EXPECT_EQ(entry::DateTextDMY(month, day, year), "07 mars 2025");
  common::LangIndex = 0;
  // Any part missing: today's date for all three.
  platform::SetClockOverride({2024, 12, 5, 9, 0, 0});
  month = "03";
  day = "";
  year = "2025";
  EXPECT_EQ(entry::DateTextDMY(month, day, year), "December 05 2024");
  EXPECT_EQ(month, "12");
  EXPECT_EQ(day, "05");
  EXPECT_EQ(year, "2024");
}

TEST_F(EntryTextHelpersTest, MaxTextLengthAndStartElevations) {
  EXPECT_EQ(entry::MaxTextLength("a", "abc", "", "ab", "abcd", "x"), 4);
  EXPECT_EQ(entry::MaxTextLength("", "", "", "", "", ""), 0);
  // The unit is dropped and the number kept as an integer; empty text gives 0.
  entry::SetStartElevation1(" 1500 m");
  entry::SetStartElevation2("");
  EXPECT_EQ(entry::StartElevation1, 1500);
  EXPECT_EQ(entry::StartElevation2, 0);
}

TEST_F(EntryTextHelpersTest, NormaliseCategoryCode) {
  // The category passed and the racer's category field (row 8), as the readers hold it.
  struct Case {
    const char* in;
    const char* field8;
    const char* out;
  };
  // The two "SR" cases pass the same text and differ in field 8, whose trailing blank carries over
  // into "USR ". Codes with one digit get a zero, while a two-digit code comes back exactly as
  // passed.
  const Case cases[] = {{" U6 ", "U6 ", "U06"}, {"R6", "R6 ", "R06"},  {"U8", "U8 ", "U08"},
                        {"R8", "R8 ", "R08"},   {"SR", "SR", "USR"},   {"SA ", "SA ", "RSA "},
                        {"SR", "SR ", "USR "},  {"U16", "U16", "U16"}, {" U14 ", "U14", " U14 "}};
  for (const Case& c : cases) {
    racefile::cFLD[8][1] = c.field8;
    EXPECT_EQ(reports::NormaliseCategoryCode(c.in), c.out) << c.in << "/" << c.field8;
  }
}

TEST_F(EntryTextHelpersTest, FindFirstNameStart) {
  // clang-format off
  struct Case { const char* name; int start; };
  // The result is a zero-based offset into the name without its leading blanks: "DE LA CRUZ " is
  // 11 characters, so Maria starts at 11. When all words are capitals the last one counts as the
  // first name. 0 means that none was found.
  const Case cases[] = {
      {"SMITH John", 6},          {"  SMITH John  ", 6},      {"DE LA CRUZ Maria", 11},
      {"SMITH JOHN", 6},          {"VAN DER BERG JAN", 13},   {"J.SMITH John", 8},
      {"SMITH", 0},               {"Smith", 0},               {"", 0},
      {"   ", 0},                 {"O'NEIL Mary-Ann", 7},     {"SMITH JOhn", 6},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(reports::FindFirstNameStart(c.name), c.start) << c.name;
}

TEST_F(EntryTextHelpersTest, TildeToBlankAndBirthYearDisplay) {
  EXPECT_EQ(reports::TildeToBlank("DE~LA~CRUZ Maria"), "DE LA CRUZ Maria");
  EXPECT_EQ(reports::TildeToBlank("SMITH John"), "SMITH John");
  EXPECT_EQ(reports::TildeToBlank("~~"), "  ");
  EXPECT_EQ(reports::BirthYearDisplay("85", "19**"), "1985");
  EXPECT_EQ(reports::BirthYearDisplay("85", "2001"), "2001");
  EXPECT_EQ(reports::BirthYearDisplay("85", "    "), "1985");
  // Both years blank give four blanks, which keeps the column width, whereas BirthYearText returns
  // an empty string.
  EXPECT_EQ(reports::BirthYearDisplay("  ", ""), "    ");
}

}  // namespace
