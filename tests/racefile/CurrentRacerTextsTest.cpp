// The current racer's birth year and category code as the reports and lists read them from
// his unpacked fields.
#include "racefile/CurrentRacerTexts.h"

#include <gtest/gtest.h>

#include "racefile/FieldTables.h"
#include "support/ResetState.h"

namespace {

class CurrentRacerTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(CurrentRacerTextsTest, BirthYearText) {
  racefile::cFLD[19][1] = "**** ";
  racefile::cFLD[9][1] = "85";
  EXPECT_EQ(racefile::BirthYearText(), "1985");
  racefile::cFLD[19][1] = " 2008";
  EXPECT_EQ(racefile::BirthYearText(), "2008");
  racefile::cFLD[19][1] = "";
  racefile::cFLD[9][1] = "";
  EXPECT_EQ(racefile::BirthYearText(), "");
}

TEST_F(CurrentRacerTextsTest, NormaliseCategoryCode) {
  // The category passed and the racer's category field (row 8), as the readers hold it.
  struct Case {
    const char* in;
    const char* field8;
    const char* out;
  };
  const Case cases[] = {{" U6 ", "U6 ", "U06"}, {"R6", "R6 ", "R06"},  {"U8", "U8 ", "U08"},
                        {"R8", "R8 ", "R08"},   {"SR", "SR", "USR"},   {"SA ", "SA ", "RSA "},
                        {"SR", "SR ", "USR "},  {"U16", "U16", "U16"}, {" U14 ", "U14", " U14 "}};
  for (const Case& c : cases) {
    racefile::cFLD[8][1] = c.field8;
    EXPECT_EQ(racefile::NormaliseCategoryCode(c.in), c.out) << c.in << "/" << c.field8;
  }
}

}  // namespace
