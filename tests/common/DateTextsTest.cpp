// The race date in words, and the check of a typed date against its layout: leap days,
// the first error shown, and formats that lack a part.
#include "common/DateTexts.h"

#include "CommonFixture.h"
#include "common/StringTable.h"

namespace {

class DateTextsTest : public libtest::LibTest {};

TEST_F(DateTextsTest, DateInWords) {
  std::string month = "03", day = "07", year = "2025";
  EXPECT_EQ(common::DateTextDMY(month, day, year), "March 07 2025");
  common::LangIndex = 1;
  EXPECT_EQ(common::DateTextDMY(month, day, year), "07 mars 2025");
  common::LangIndex = 0;
  // Any part missing: today's date for all three.
  platform::SetClockOverride({2024, 12, 5, 9, 0, 0});
  month = "03";
  day = "";
  year = "2025";
  EXPECT_EQ(common::DateTextDMY(month, day, year), "December 05 2024");
  EXPECT_EQ(month, "12");
  EXPECT_EQ(day, "05");
  EXPECT_EQ(year, "2024");
}

TEST_F(DateTextsTest, DatesWithLeapDaysAndTheirErrors) {
  struct Case {
    const char* date;
    const char* error;
  };
  // clang-format off
  const Case cases[] = {
      {"29-02-2024", ""},              {"29-02-2000", ""},
      {"29-02-2023", "Invalid Day"},   {"29-02-1900", "Invalid Day"},
      {"31-04-2025", "Invalid Day"},   {"31-12-2025", ""},
      {"00-01-2025", "Invalid Day"},   {"15-13-2025", "Invalid Month"},
      {"15-00-2025", "Invalid Month"}, {"15-06-0099", "Invalid Year"},
      {"15/06/2025", "Valid Format is 'DD-MM-YYYY'"},
      {"1a-06-2025", "Valid Format is 'DD-MM-YYYY'"},
      {"15-06-20", "Invalid Year"},    {"15-06-", "Valid Format is 'DD-MM-YYYY'"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    testsupport::ScriptedDialogs local;
    const bool refused = common::CheckDateText(c.date, "DD-MM-YYYY");
    EXPECT_EQ(refused, *c.error != '\0');
    if (refused) {
      ASSERT_EQ(local.Prompts().size(), 1u);
      EXPECT_TRUE(local.WasAsked(std::string("Date Incorrect - ") + c.error));
    } else {
      EXPECT_TRUE(local.Prompts().empty());
    }
  }
}

TEST_F(DateTextsTest, DateFormatWithoutItsParts) {
  EXPECT_TRUE(common::CheckDateText("15-06-2025", "MM-YYYY"));
  EXPECT_TRUE(dialogs->WasAsked("Date Format Error - No 'DD' found"));
  EXPECT_TRUE(common::CheckDateText("15-06-2025", "dd-yyyy"));
  EXPECT_TRUE(dialogs->WasAsked("Date Format Error - No 'MM' found"));
  EXPECT_TRUE(common::CheckDateText("15-06-2025", "DD-MM-YY"));
  EXPECT_TRUE(dialogs->WasAsked("Date Format Error - No 'YYYY' found"));
  // Other layouts: the parts are read where the format puts them, in any case.
  EXPECT_FALSE(common::CheckDateText("2024-02-29", "yyyy-mm-dd"));
}

}  // namespace
