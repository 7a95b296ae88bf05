// Racer texts worked out from the texts passed: where the first names start, tildes as
// blanks, and the birth year the racer viewer shows.
#include "common/RacerTexts.h"

#include "CommonFixture.h"

namespace {

class RacerTextsTest : public libtest::LibTest {};

TEST_F(RacerTextsTest, FindFirstNameStart) {
  // clang-format off
  struct Case { const char* name; int start; };
  const Case cases[] = {
      {"SMITH John", 6},          {"  SMITH John  ", 6},      {"DE LA CRUZ Maria", 11},
      {"SMITH JOHN", 6},          {"VAN DER BERG JAN", 13},   {"J.SMITH John", 8},
      {"SMITH", 0},               {"Smith", 0},               {"", 0},
      {"   ", 0},                 {"O'NEIL Mary-Ann", 7},     {"SMITH JOhn", 6},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(common::FindFirstNameStart(c.name), c.start) << c.name;
}

TEST_F(RacerTextsTest, TildeToBlankAndBirthYearDisplay) {
  EXPECT_EQ(common::TildeToBlank("DE~LA~CRUZ Maria"), "DE LA CRUZ Maria");
  EXPECT_EQ(common::TildeToBlank("SMITH John"), "SMITH John");
  EXPECT_EQ(common::TildeToBlank("~~"), "  ");
  EXPECT_EQ(common::BirthYearDisplay("85", "19**"), "1985");
  EXPECT_EQ(common::BirthYearDisplay("85", "2001"), "2001");
  EXPECT_EQ(common::BirthYearDisplay("85", "    "), "1985");
  EXPECT_EQ(common::BirthYearDisplay("  ", ""), "    ");
}

}  // namespace
