// The level of a category code and the recreational codes, which the racer index and the
// racer entry read.
#include "racefile/CategoryLevel.h"

#include "platform/Clock.h"
#include "racers/RacersFixture.h"

namespace {

// Maps category codes to a level and to a yes or no for being recreational, then converts codes
// from the birth year. The race level is the global racefile::RaceLevel, which the tests set
// between calls, so the order of assignments and calls matters. The conversion test starts at the
// level the fixture leaves and switches to LGR at its end.
class CategoryLevelTest : public racerstest::RacersTest {};

TEST_F(CategoryLevelTest, LevelsAndRecreationalCodes) {
  struct Case {
    const char* code;
    const char* level;
    bool special;
  };
  const Case cases[] = {
      {"CO", "ACA", false}, {"GM", "ACA", false},   {"O1", "ACA", false},    {"o4", "ACA", false},
      {"O5", "REC", false}, {"DM", "NAT", false},   {"DJ", "NAT", false},    {"DSR", "NAT", false},
      {"DS", "REC", false}, {"EL", "REC", true},    {"J1", "NAT", false},    {"K2", "NAT", false},
      {"JA", "REC", true},  {"kb", "REC", true},    {"U6", "REC", true},     {"U8", "REC", true},
      {"U10", "REC", true}, {"U12", "NAT", false},  {"U21", "NAT", false},   {"R6", "REC", true},
      {"R12", "REC", true}, {"R21", "REC", true},   {"R20", "REC", false},   {"SR", "NAT", false},
      {"SA", "REC", true},  {"M1", "NAT", false},   {"M!", "NAT", false},    {"M+", "NAT", false},
      {"MA", "REC", true},  {"mm", "REC", true},    {"MS", "NAT", false},    {"K1", "NAT", false},
      {"X", "REC", false},  {"ABCD", "REC", false}, {" U14 ", "NAT", false}, {"", "REC", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The inner loop below leaves the level at LGR, so each case must go back to NAT first.
    // Without this, EL would be expected to be special but be tested at league level.
    racefile::RaceLevel = "NAT";
    EXPECT_EQ(entry::CategoryLevel(c.code), c.level);
    EXPECT_EQ(entry::IsSpecialCategory(c.code), c.special);
    // In series and league races no code is recreational.
    for (const char* level : {"SRS", "LGR"}) {
      racefile::RaceLevel = level;
      EXPECT_FALSE(entry::IsSpecialCategory(c.code));
    }
  }
  racefile::RaceLevel = "SRS";
  // MA is REC in the NAT table above but NAT here, so the race level changes the answer for the
  // same code.
  EXPECT_EQ(entry::CategoryLevel("KA"), "NAT");
  EXPECT_EQ(entry::CategoryLevel("MA"), "NAT");
}

TEST_F(CategoryLevelTest, CategoryByRaceLevelLeavesAcademyCodesAlone) {
  // Pins the year so the expected categories do not shift as time passes: 2005 is 20 years before
  // 2025, which agrees with U21 for K1.
  platform::SetClockOverride({2025, 3, 15, 12, 0, 0});
  struct Case {
    const char* code;
    const char* year;
    const char* category;
  };
  // K1 becomes U21 for 2005 but stays K1 for the two-character year 85, so only the full year
  // leads to a conversion here.
  const Case cases[] = {{"CO", "2005", "CO"},  {"O3", "2010", "O3"}, {"K1", "2005", "U21"},
                        {"KA", "2005", "R21"}, {"MS", "2005", "M9"}, {"MA", "2005", "MM"},
                        {"DS", "2005", "DJ"},  {"K1", "85", "K1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string code = c.code, year = c.year;
    EXPECT_EQ(entry::CategoryByRaceLevel(code, year), c.category);
  }
  racefile::RaceLevel = "LGR";
  std::string code = "KA", year = "2005";
  // KA with the same birth year gave R21 in the table above; at league level it gives U21.
  EXPECT_EQ(entry::CategoryByRaceLevel(code, year), "U21");
}

}  // namespace
