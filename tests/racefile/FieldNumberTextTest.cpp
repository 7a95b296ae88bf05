// Number texts of the entry fields: the field's stored format, the text a box offers for
// editing, and lengths with their unit.
#include "racefile/FieldNumberText.h"

#include <gtest/gtest.h>

#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"

namespace {

class FieldNumberTextTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(FieldNumberTextTest, FormatUnitText) {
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
    const int width = std::string(c.unit) == "m" ? 5 : 4;
    EXPECT_EQ(racefile::FormatUnitText(c.text, width), c.formatted) << c.text;
    // Formatted again, as a second save does, it stays as it is.
    EXPECT_EQ(racefile::FormatUnitText(c.formatted, width), c.formatted) << c.text;
  }
}

TEST_F(FieldNumberTextTest, FormatFieldNumber) {
  entry::RunTimeMode = true;
  entry::RunNumber = 1;
  racefile::DefineRecordFields("RCR");
  ASSERT_EQ(racefile::iFLD[2][0], 17);
  EXPECT_EQ(racefile::FormatFieldNumber("83.45", 2), "0083.45");
  EXPECT_EQ(racefile::FormatFieldNumber(" 1:23 ", 2), "0001.23");  // the colon counts as the point
  EXPECT_EQ(racefile::FormatFieldNumber("", 2), "");
  racefile::DefineRecordFields("FOR");
  const int start = racefile::iFLD[17][5];
  EXPECT_EQ(racefile::FormatFieldNumber("5.3", start), "05.30");
  // An empty decimal field gives zero in the field's format.
  entry::ResetEntryModes();
  entry::AddRacerMode = true;
  racefile::DefineRecordFields("RCR");
  const int points = racefile::iFLD[4][5];
  ASSERT_GT(points, 0);
  EXPECT_EQ(racefile::FormatFieldNumber("", points), "0000.00");
  EXPECT_EQ(racefile::FormatFieldNumber("12.5", points), "0012.50");
}

TEST_F(FieldNumberTextTest, NormaliseNumberText) {
  racefile::cFLD[17][2] = "T";
  racefile::cFLD[8][2] = "I";
  struct Case {
    const char* in;
    int field;
    const char* out;
  };
  const Case cases[] = {{"0012.50", 8, "12.5"},
                        {"0012.50", 17, "12.50"},
                        {" 0000 ", 8, ""},
                        {"0.0", 8, ""},
                        {"", 8, ""},
                        {"   ", 8, ""},
                        {"1000", 8, "1000"},
                        {"0.30", 8, ".3"}};
  for (const Case& c : cases)
    EXPECT_EQ(racefile::NormaliseNumberText(c.in, c.field), c.out) << c.in << " " << c.field;
  // A run time keeps its decimals, the same text of another type loses the trailing zero;
  // zero alone is ".00" in a time field and empty in any other.
  EXPECT_EQ(racefile::NormaliseNumberText("0083.40", 17), "83.40");
  EXPECT_EQ(racefile::NormaliseNumberText("0083.40", 8), "83.4");
  EXPECT_EQ(racefile::NormaliseNumberText("0000.00", 17), ".00");
  EXPECT_EQ(racefile::NormaliseNumberText("0000.00", 8), "");
}

}  // namespace
