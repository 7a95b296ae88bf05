// Laying texts into a report line: overlaid at a column, right-justified in a width.
#include "common/LineBuffer.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"

namespace {

class LineBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(LineBufferTest, OverlayText) {
  // Columns count from 1 and the text is padded to the width: "xy" at 3 with width 4 fills columns
  // 3 to 6.
  EXPECT_EQ(reports::OverlayText("ABCDEFGH", "xy", 3, 4), "ABxy  GH");
  EXPECT_EQ(reports::OverlayText("ABCDEFGH", "xyz", 7, 4), "ABCDEFxyz ");
  // A column past the end leaves no gap: the text, cut to 2, joins straight on.
  EXPECT_EQ(reports::OverlayText("ABC", "xyz", 6, 2), "ABCxy");
  EXPECT_EQ(reports::OverlayText(std::string(20, ' '), "CANADA", 1, 5),
            "CANAD" + std::string(15, ' '));
}

TEST_F(LineBufferTest, RightJustify) {
  std::string line(10, ' ');
  EXPECT_EQ(reports::RightJustify(line, "ABC", 0), "       ABC");
  // Width 5 also leaves the caller's line five blanks long, so the later calls with 0 start from
  // that length.
  EXPECT_EQ(reports::RightJustify(line, "ABC", 5), "  ABC");
  EXPECT_EQ(line, "     ");
  EXPECT_EQ(reports::RightJustify(line, "", 0), "     ");
  EXPECT_EQ(reports::RightJustify(line, "SUPER COMBINED", 0), "SUPER COMBINED");
}

}  // namespace
