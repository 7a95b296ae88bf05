// The level of a category code, the recreational codes and the category under the code's
// own level.
#include "racefile/CategoryLevel.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "support/ResetState.h"

namespace {

// Checks the step that sorts a category code into ACA, NAT or REC, and the calculation that uses
// this level with a birth year to find the age category. The recreational test depends on the
// global race level: in series and league races it says no to every code tried, and KA then
// becomes NAT. State is reset around each test so that a race level set in one does not reach the
// next.
class CategoryLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(CategoryLevelTest, LevelOfACode) {
  // Case is ignored, as o3 shows. Codes that fit no group, such as XY or the empty one, end up as
  // REC.
  struct Case {
    const char* code;
    const char* level;
  } cases[] = {{"CO", "ACA"},   {"o3", "ACA"},  {"DM", "NAT"}, {"DSR", "NAT"}, {"DS", "REC"},
               {"EL", "REC"},   {"K1", "NAT"},  {"KA", "REC"}, {"U6", "REC"},  {"U10", "REC"},
               {"U16", "NAT"},  {"R16", "REC"}, {"SR", "NAT"}, {"SA", "REC"},  {"M5", "NAT"},
               {"M+", "NAT"},   {"MS", "NAT"},  {"MA", "REC"}, {"", "REC"},    {"U", "REC"},
               {"ABCD", "REC"}, {"XY", "REC"}};
  for (const Case& c : cases) EXPECT_EQ(entry::CategoryLevel(c.code), c.level) << c.code;
}

TEST_F(CategoryLevelTest, NoCodeIsRecreationalInSeriesAndLeagueRaces) {
  EXPECT_TRUE(entry::IsSpecialCategory(" ka "));
  EXPECT_TRUE(entry::IsSpecialCategory("R21"));
  // The R codes are a limited set and not a prefix match: R21 belongs to it, R22 does not.
  EXPECT_FALSE(entry::IsSpecialCategory("R22"));
  EXPECT_FALSE(entry::IsSpecialCategory("MN"));
  for (const char* level : {"SRS", "LGR"}) {
    racefile::RaceLevel = level;
    EXPECT_FALSE(entry::IsSpecialCategory("KA"));
    EXPECT_EQ(entry::CategoryLevel("KA"), "NAT");
  }
}

TEST_F(CategoryLevelTest, CategoryUnderTheCodesLevel) {
  platform::SetClockOverride({2025, 3, 1, 0, 0, 0});  // season 2024
  // KA is REC, so age 14 gives R16, while K1 is NAT and gives U16. CO is ACA, a level without age
  // classes, and stays as it is.
  struct Case {
    const char* code;
    const char* year;
    const char* category;
  } cases[] = {{"K1", "2010", "U16"}, {"KA", "2010", "R16"}, {"MS", "2005", "M9"},
               {"MA", "2005", "MM"},  {"DS", "2010", "DJ"},  {"CO", "2010", "CO"}};
  for (const Case& c : cases) {
    std::string code = c.code, year = c.year;
    EXPECT_EQ(entry::CategoryByRaceLevel(code, year), c.category) << c.code;
  }
}

}  // namespace
