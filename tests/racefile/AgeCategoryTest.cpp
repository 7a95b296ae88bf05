// Categories from the birth year on an injected date, the special-category boxes and their
// starting codes, and the width of the group/class column.
#include "racefile/AgeCategory.h"

#include <filesystem>

#include "entry/EntryFixture.h"
#include "racefile/CategoryLevel.h"

namespace {

using entrytest::EntryTest;

// Checks how a birth year, a category code and a level become an age category, and how the
// special-category boxes lead to a starting code that goes through the same calculation. Age is
// the season's year minus the birth year, so the tests fix the clock before calculating. The race
// level also matters, as series and league races have no recreational codes. The last test
// measures the group column from a racer file written for it.
class AgeCategoryTest : public EntryTest {
 protected:
  // CalcAgeCategory takes its strings by reference and can trim or fill them in, so the helper
  // passes copies and callers can use literals.
  static std::string Category(const std::string& year, const std::string& code,
                              const std::string& level) {
    std::string y = year, c = code, l = level;
    return entry::CalcAgeCategory(y, c, l);
  }
};

// The season's year changes on 1 October. A racer born in 2010 is 14 or 15 in the first three
// cases, which are all U16, and 16 on 1 October 2026, which moves him to U18.
TEST_F(AgeCategoryTest, SeasonTurnsInOctober) {
  struct Case {
    platform::LocalDateTime today;
    const char* nat;
    const char* rec;
  };
  const Case cases[] = {{{2024, 11, 15}, "U16", "R16"},
                        {{2025, 9, 15}, "U16", "R16"},
                        {{2025, 10, 1}, "U16", "R16"},
                        {{2026, 10, 1}, "U18", "R18"}};
  for (const Case& c : cases) {
    platform::SetClockOverride(c.today);
    EXPECT_EQ(Category("2010", "", "NAT"), c.nat) << c.today.year << "-" << c.today.month;
    EXPECT_EQ(Category("2010", "K1", "REC"), c.rec) << c.today.year << "-" << c.today.month;
  }
}

// Ages sit on both sides of the class limits: an MS racer of 18 is still U21, 19 starts M9, 29
// ends it and 30 starts M8. Masters codes therefore fall back to the standard classes below 19.
TEST_F(AgeCategoryTest, AgeTables) {
  platform::SetClockOverride({2025, 3, 15});  // season 2024
  struct Case {
    int age;
    const char* family;
    const char* nat;
    const char* rec;
  };
  // clang-format off
  const Case cases[] = {
      {2, "K1", "SR", "SA"},   {3, "K1", "SR", "SA"},    {4, "K1", "R6", "R6"},
      {5, "K1", "R6", "R6"},   {7, "K1", "R8", "R8"},    {9, "K1", "R10", "R10"},
      {10, "K1", "U12", "R12"}, {13, "K1", "U14", "R14"}, {15, "K1", "U16", "R16"},
      {17, "K1", "U18", "R18"}, {18, "K1", "U21", "R21"}, {19, "K1", "U21", "R21"},
      {20, "K1", "U21", "R21"}, {21, "K1", "SR", "SA"},   {60, "", "SR", "SA"},
      {17, "MS", "U18", "R18"}, {18, "MS", "U21", "R21"}, {19, "MS", "M9", "MM"},
      {29, "MS", "M9", "MM"},   {30, "MS", "M8", "ML"},   {34, "MS", "M8", "ML"},
      {35, "MS", "M7", "MK"},   {64, "MS", "M2", "MF"},   {80, "MS", "M*", "MB"},
      {84, "MS", "M*", "MB"},   {85, "MS", "M!", "MA"},   {99, "MA", "M!", "MA"},
      {0, "DS", "DJ", "DJ"},    {19, "DS", "DJ", "DJ"},   {20, "DS", "DM", "DM"},
      {19, "ms", "U21", "R21"},  // lower case: the standard family
  };
  // clang-format on
  for (const Case& c : cases) {
    // The year is built back from the season, not the calendar year: age 17 gives 2024 - 17 =
    // 2007, although the clock reads 2025.
    const std::string year = std::to_string(2024 - c.age);
    EXPECT_EQ(Category(year, c.family, "NAT"), c.nat) << c.age << " " << c.family;
    // FIS uses the same classes as NAT; only REC has its own column.
    EXPECT_EQ(Category(year, c.family, "FIS"), c.nat) << c.age << " " << c.family;
    EXPECT_EQ(Category(year, c.family, "REC"), c.rec) << c.age << " " << c.family;
  }
}

TEST_F(AgeCategoryTest, WhatIsNoBirthYearOrNoLevel) {
  platform::SetClockOverride({2025, 3, 15});
  std::string year = " 85 ", category = " K1 ", level = "NAT";
  // A two-digit year is not accepted as a birth year, so the code comes back instead of an age
  // class. The caller's year and category are still trimmed in place.
  EXPECT_EQ(entry::CalcAgeCategory(year, category, level), "K1");
  EXPECT_EQ(category, "K1");
  EXPECT_EQ(year, "85");
  EXPECT_EQ(Category("19a5", " U16", "NAT"), "U16");
  // Levels other than REC, NAT and FIS leave the category as passed.
  EXPECT_EQ(Category("2010", " U10 ", "SRS"), " U10 ");
  EXPECT_EQ(Category("2010", " CO", "ACA"), " CO");
  year = "2010";
  category = "";
  level = " ";
  // A blank level is filled in as NAT and written back to the caller, so 2024 - 2010 = 14 gives
  // U16 and not R16.
  EXPECT_EQ(entry::CalcAgeCategory(year, category, level), "U16");
  EXPECT_EQ(level, "NAT");
}

TEST_F(AgeCategoryTest, SpecialCategoryBoxes) {
  struct Case {
    const char* category;
    bool rec, mst, dis;
  };
  // MA ticks two boxes because it is both recreational and masters, while M5 is masters only. MAX
  // ticks none, so a leading M or MA is not enough. Spaces around a code are ignored, as DJ shows.
  const Case cases[] = {{"MA", true, true, false},    {"M5", false, true, false},
                        {" DJ ", false, false, true}, {"R16", true, false, false},
                        {"U16", false, false, false}, {"MAX", false, false, false},
                        {"", false, false, false}};
  for (const Case& c : cases) {
    const entry::SpecialCategoryTicks t = entry::TicksForCategory(c.category);
    EXPECT_EQ(t.recreational, c.rec) << c.category;
    EXPECT_EQ(t.masters, c.mst) << c.category;
    EXPECT_EQ(t.disabled, c.dis) << c.category;
  }
  racefile::RaceLevel = "SRS";  // no code is recreational in series races
  EXPECT_FALSE(entry::TicksForCategory("MA").recreational);
}

TEST_F(AgeCategoryTest, StartingCodesAndTheCategoryTheyGive) {
  platform::SetClockOverride({2025, 3, 15});
  // The disabled box outranks the other two, so each combination with it gives DS. In season 2024
  // the birth years mean ages 19 and 14: with masters ticked, the first reaches M9 and the second
  // is too young and gets U16.
  struct Case {
    bool rec, mst, dis;
    const char* code;
    const char* born2005;
    const char* born2010;
  };
  // clang-format off
  const Case cases[] = {
      {false, false, false, "K1", "U21", "U16"},
      {true,  false, false, "KA", "R21", "R16"},
      {false, true,  false, "MS", "M9",  "U16"},
      {true,  true,  false, "MA", "MM",  "R16"},
      {false, false, true,  "DS", "DJ",  "DJ"},
      {true,  false, true,  "DS", "DJ",  "DJ"},
      {true,  true,  true,  "DS", "DJ",  "DJ"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string code = entry::SpecialCategoryStartCode({c.rec, c.mst, c.dis});
    EXPECT_EQ(code, c.code);
    std::string start = code, year = "2005";
    EXPECT_EQ(entry::CategoryByRaceLevel(start, year), c.born2005) << code;
    // The code is set again so that the second result does not depend on what the first call left
    // in the variable.
    start = code;
    year = "2010";
    EXPECT_EQ(entry::CategoryByRaceLevel(start, year), c.born2010) << code;
  }
  // In series and league races a ticked Recreational box gives the U classes.
  for (const char* level : {"SRS", "LGR"}) {
    racefile::RaceLevel = level;
    std::string start = "KA", year = "2010";
    // KA counts as NAT at these race levels, so age 14 gives U16 where it gave R16 above.
    EXPECT_EQ(entry::CategoryByRaceLevel(start, year), "U16") << level;
  }
}

TEST_F(AgeCategoryTest, WithoutTheWindowTheBoxesStayAsTheyOpen) {
  EXPECT_TRUE(entry::AskSpecialCategory("MA").masters);
  int shown = 0;
  // Once this hook is set, its answer replaces the ticks worked out from the code: MA comes back
  // as disabled.
  entry::ShowSpecialCategoryDialog = [&shown](const std::string&) {
    ++shown;
    return entry::SpecialCategoryTicks{false, false, true};
  };
  EXPECT_TRUE(entry::AskSpecialCategory("MA").disabled);
  EXPECT_EQ(shown, 1);
}

TEST_F(AgeCategoryTest, GroupWidth) {
  entry::GroupWidth = 7;
  entry::CalcGroupWidth();
  // The width is worked out afresh and never drops below 3, so the old 7 does not survive a
  // missing file.
  EXPECT_EQ(entry::GroupWidth, 3);
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));  // a missing file is not made

  WriteRacers({{"A One", "1", {{35, "LW2"}}},
               {"B Two", "2", {{35, "ABCDEFGHIJKLMN"}}},  // cut to the field's 10
               {"C Three", "3", {{35, "AB"}}}});
  entry::CalcGroupWidth();
  EXPECT_EQ(entry::GroupWidth, 10);
  // Spaces do not count: the trimmed text is 2 long and the second racer has no group, so the
  // minimum of 3 applies.
  WriteRacers({{"A One", "1", {{35, " AB "}}}, {"B Two", "2"}});
  entry::CalcGroupWidth();
  EXPECT_EQ(entry::GroupWidth, 3);
  // The deleted racer's ten characters are skipped, leaving the 4 of LW12.
  WriteRacers(
      {{"A One", "1", {{35, "LW12"}}}, {racefile::kDeletedRacerName, "2", {{35, "ABCDEFGHIJ"}}}});
  entry::CalcGroupWidth();
  EXPECT_EQ(entry::GroupWidth, 4);
}

}  // namespace
