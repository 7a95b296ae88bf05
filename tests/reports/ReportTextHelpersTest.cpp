// Racer data as the reports sort and print them, and the small helpers beside them.
#include "reports/ReportTextHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/FileNumbers.h"
#include "common/TextHelpers.h"

#include "racefile/FieldTables.h"
#include "racefile/JuryElevations.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// The tests write globals such as cFLD, RaceFolder and RaceName, which outlive a test body, so the
// state is reset before and after each test.
class ReportTextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(ReportTextHelpersTest, NormaliseCategoryCode) {
  // The category passed and the racer's category field (row 8), as the readers hold it.
  struct Case {
    const char* in;
    const char* field8;
    const char* out;
  };
  // For SR the result follows the width of the field, not of the argument: "SR" gives "USR" with
  // "SR" in row 8 and "USR " with "SR " there. A one-digit age is padded and loses its blanks,
  // while " U14 " comes back exactly as passed.
  const Case cases[] = {{" U6 ", "U6 ", "U06"}, {"R6", "R6 ", "R06"},  {"U8", "U8 ", "U08"},
                        {"R8", "R8 ", "R08"},   {"SR", "SR", "USR"},   {"SA ", "SA ", "RSA "},
                        {"SR", "SR ", "USR "},  {"U16", "U16", "U16"}, {" U14 ", "U14", " U14 "}};
  for (const Case& c : cases) {
    racefile::cFLD[8][1] = c.field8;
    EXPECT_EQ(reports::NormaliseCategoryCode(c.in), c.out) << c.in << "/" << c.field8;
  }
}

TEST_F(ReportTextHelpersTest, FindFirstNameStart) {
  // clang-format off
  struct Case { const char* name; int start; };
  // The result is a zero-based offset into the trimmed name, so leading blanks do not shift it:
  // both spellings of SMITH John give 6. A name wholly in capitals takes its last word as the
  // first name (VAN DER BERG JAN gives 13), and 0 means that no first name was found.
  const Case cases[] = {
      {"SMITH John", 6},          {"  SMITH John  ", 6},      {"DE LA CRUZ Maria", 11},
      {"SMITH JOHN", 6},          {"VAN DER BERG JAN", 13},   {"J.SMITH John", 8},
      {"SMITH", 0},               {"Smith", 0},               {"", 0},
      {"   ", 0},                 {"O'NEIL Mary-Ann", 7},     {"SMITH JOhn", 6},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(reports::FindFirstNameStart(c.name), c.start) << c.name;
}

TEST_F(ReportTextHelpersTest, TildeToBlankAndBirthYearDisplay) {
  EXPECT_EQ(reports::TildeToBlank("DE~LA~CRUZ Maria"), "DE LA CRUZ Maria");
  EXPECT_EQ(reports::TildeToBlank("SMITH John"), "SMITH John");
  EXPECT_EQ(reports::TildeToBlank("~~"), "  ");
  EXPECT_EQ(reports::BirthYearDisplay("85", "19**"), "1985");
  EXPECT_EQ(reports::BirthYearDisplay("85", "2001"), "2001");
  // A blank full year falls back to the two digits with 19 in front; with both blank the result is
  // still four characters wide.
  EXPECT_EQ(reports::BirthYearDisplay("85", "    "), "1985");
  EXPECT_EQ(reports::BirthYearDisplay("  ", ""), "    ");
}

TEST_F(ReportTextHelpersTest, RoundPointsUpCountsAWholeNumberOneHigherAndLiftsAFractionOnce) {
  struct Case {
    double value;
    int result;
  };
  // 679.9999999 counts as the whole number 680 and gives 681, so floating-point noise cannot cost
  // a point. The tolerance is narrow: 2.9951 is still a fraction and gives 3, not 4.
  const Case cases[] = {{2.4, 3},     {2.995, 3},          {2.9951, 3},       {2.0, 3},
                        {680.0, 681}, {3400.0 / 5, 681},   {680.002, 681},    {0.0, 1},
                        {0.2, 1},     {12.34 * 5 / 5, 13}, {679.9999999, 681}};
  for (const Case& c : cases) EXPECT_EQ(reports::RoundPointsUp(c.value), c.result) << c.value;
}

TEST_F(ReportTextHelpersTest, GetDisciplinePointsAndSkiCrossRank) {
  // Each row holds its own name, so a returned value shows which row was read.
  for (int f = 27; f <= 34; ++f) racefile::cFLD[f][1] = "F" + std::to_string(f);
  struct Case {
    const char* code;
    const char* points;
  };
  // SC and AC share row 31. The code must match exactly: " D" with its leading blank finds
  // nothing, like the unknown DH.
  const Case cases[] = {{"D", "F27"},  {"S", "F28"},  {"G", "F29"},  {"SG", "F30"}, {"SC", "F31"},
                        {"AC", "F31"}, {"SX", "F32"}, {"KK", "F33"}, {"DH", ""},    {" D", ""}};
  for (const Case& c : cases) EXPECT_EQ(reports::GetDisciplinePoints(c.code), c.points) << c.code;
  // The test never sets this itself; it is left behind by the GetDisciplinePoints calls, and the
  // codes after SX have not cleared it.
  EXPECT_EQ(reports::SxSeedRank, "F34");
}

TEST_F(ReportTextHelpersTest, FinishElevations) {
  reports::SetFinishElevation1(" 1250 ");
  reports::SetFinishElevation2("   ");
  EXPECT_DOUBLE_EQ(reports::FinishElevation1, 1250);
  EXPECT_DOUBLE_EQ(reports::FinishElevation2, 0);
  EXPECT_EQ(reports::CharsToTwips(10), 1360);
}

TEST_F(ReportTextHelpersTest, AnyRunTimeEnteredSkipsDeletedRacers) {
  testsupport::TempDir dir;
  racefile::RaceFolder = dir.folder();
  racefile::RaceName = "SL1";
  EXPECT_FALSE(reports::AnyRunTimeEntered(1));  // no racer file
  // Asking about a missing racer file must not create an empty one.
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1.RCR")));
  racefile::RacerRecord deleted, live;
  deleted.SetText(1, racefile::kDeletedRacerName);
  deleted.SetSingle(15, 61.5f);
  live.SetText(1, "SMITH John");
  live.SetSingle(15, 0);  // blank bytes would read as a tiny positive single
  live.SetSingle(16, 58.25f);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 1, deleted);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 2, live);
  // Record 1 has 61.5 in field 15 but is deleted, and the live record has 0 there, so run 1 counts
  // as not entered. Run 2 is found through field 16 of the live record.
  EXPECT_FALSE(reports::AnyRunTimeEntered(1));
  EXPECT_TRUE(reports::AnyRunTimeEntered(2));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(ReportTextHelpersTest, LoadRacerByKeyShowsAFoundRacer) {
  testsupport::TempDir dir;
  racefile::RaceFolder = dir.folder();
  racefile::RaceName = "SL1";
  racefile::RacerRecord first, second;
  first.SetText(1, "SMITH John");
  first.SetText(2, "1234");
  first.SetText(3, "ABC");
  second.SetText(1, "BROWN Al");
  second.SetText(2, "5678");
  second.SetText(3, "XYZ");
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 1, first);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 2, second);
  racers::BuildRacerIndex(dir.file("SL1.RCR"));
  int shown = 0;
  // The hook captures a local by reference, so it must not be called after this test body ends.
  reports::ShowRacerOnEntryForm = [&] { ++shown; };

  EXPECT_TRUE(reports::LoadRacerByKey("SMITH John", "1234"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(common::TrimStr(racefile::cFLD[3][1]), "ABC");

  racefile::cFLD[3][1] = "untouched";
  // The return value is true here as well, so it does not tell whether a racer was found; only the
  // hook count and the untouched club do. The name asked for still lands in field 1.
  EXPECT_TRUE(reports::LoadRacerByKey("SMITH Jane", "1234"));  // not in the index
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(racefile::cFLD[1][1], "SMITH Jane");
  EXPECT_EQ(racefile::cFLD[3][1], "untouched");

  racefile::cFLD[1][1] = "kept";
  EXPECT_TRUE(reports::LoadRacerByKey("   ", "1234"));  // a blank name loads nothing
  EXPECT_EQ(racefile::cFLD[1][1], "kept");
  EXPECT_EQ(shown, 1);
}

}  // namespace
