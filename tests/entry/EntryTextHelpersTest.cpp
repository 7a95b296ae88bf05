// The small routines of later subsystems that the race records rest on.
#include <gtest/gtest.h>

#include "entry/EntryTextHelpers.h"
#include "entry/FieldPreparation.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "rec_Support.h"
#include "reports/LineBuffer.h"
#include "reports/ReportTextHelpers.h"

namespace {

class RecHelpers : public rectest::RecordsTest {};

TEST_F(RecHelpers, OverlayText) {
  EXPECT_EQ(reports::OverlayText("ABCDEFGH", "xy", 3, 4), "ABxy  GH");
  EXPECT_EQ(reports::OverlayText("ABCDEFGH", "xyz", 7, 4), "ABCDEFxyz ");
  EXPECT_EQ(reports::OverlayText("ABC", "xyz", 6, 2), "ABCxy");
  EXPECT_EQ(reports::OverlayText(std::string(20, ' '), "CANADA", 1, 5), "CANAD" + std::string(15, ' '));
}

TEST_F(RecHelpers, RightJustify) {
  std::string line(10, ' ');
  EXPECT_EQ(reports::RightJustify(line, "ABC", 0), "       ABC");
  EXPECT_EQ(reports::RightJustify(line, "ABC", 5), "  ABC");
  EXPECT_EQ(line, "     ");
  EXPECT_EQ(reports::RightJustify(line, "", 0), "     ");
  EXPECT_EQ(reports::RightJustify(line, "SUPER COMBINED", 0), "SUPER COMBINED");
}

TEST_F(RecHelpers, NormaliseCategoryCode) {
  // The category passed and the racer's category field (row 8), as the readers hold it.
  struct Case { const char* in; const char* field8; const char* out; };
  const Case cases[] = {{" U6 ", "U6 ", "U06"}, {"R6", "R6 ", "R06"}, {"U8", "U8 ", "U08"},
                        {"R8", "R8 ", "R08"},   {"SR", "SR", "USR"},  {"SA ", "SA ", "RSA "},
                        {"SR", "SR ", "USR "},  {"U16", "U16", "U16"}, {" U14 ", "U14", " U14 "}};
  for (const Case& c : cases) {
    racefile::cFLD[8][1] = c.field8;
    EXPECT_EQ(reports::NormaliseCategoryCode(c.in), c.out) << c.in << "/" << c.field8;
  }
}

TEST_F(RecHelpers, NormaliseNumberText) {
  racefile::cFLD[17][2] = "T";
  racefile::cFLD[8][2] = "I";
  struct Case { const char* in; int field; const char* out; };
  const Case cases[] = {{"0012.50", 8, "12.5"}, {"0012.50", 17, "12.50"}, {" 0000 ", 8, ""},
                        {"0.0", 8, ""},         {"", 8, ""},             {"   ", 8, ""},
                        {"1000", 8, "1000"},    {"0.30", 8, ".3"}};
  for (const Case& c : cases)
    EXPECT_EQ(entry::NormaliseNumberText(c.in, c.field), c.out) << c.in << " " << c.field;
}

TEST_F(RecHelpers, FormatUnitText) {
  racefile::LengthUnit = "m";
  EXPECT_EQ(entry::FormatUnitText("2150", 5), " 2150 m");
  EXPECT_EQ(entry::FormatUnitText(" 2150 m", 5), " 2150 m");
  EXPECT_EQ(entry::FormatUnitText("", 5), "      m");
  racefile::LengthUnit = "'";
  EXPECT_EQ(entry::FormatUnitText("650", 4), " 650 '");
}

TEST_F(RecHelpers, GetFactorDisc) {
  const points::ParaFactors& para = points::RaceParaFactors();
  EXPECT_EQ(para.GetFactorDisc(" D"), "DH");
  EXPECT_EQ(para.GetFactorDisc("GS"), "GS");
  EXPECT_EQ(para.GetFactorDisc("SC"), "SC");
  EXPECT_EQ(para.GetFactorDisc("SX"), "");
  EXPECT_EQ(para.GetFactorDisc("S"), "");
  EXPECT_FALSE(para.isParaActive());
  points::RaceParaFactors().SetParaActive();
  EXPECT_TRUE(points::RaceParaFactors().isParaActive());
  points::ResetParaFactors();
  EXPECT_FALSE(points::RaceParaFactors().isParaActive());
}

TEST_F(RecHelpers, ShowErrorMessageHasOneOkayButton) {
  entry::ShowErrorMessage(1100);
  entry::ShowErrorMessage("Plain text");
  ASSERT_EQ(dialogs.Views().size(), 2u);
  const common::QueryBoxView& view = dialogs.Views()[1];
  EXPECT_EQ(view.prompt.find("Plain text"), 0u);
  EXPECT_EQ(view.title, "Trivenko Message");
  EXPECT_FALSE(view.cancelVisible);
}

}  // namespace
