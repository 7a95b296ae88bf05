// The length of the longest of a column's captions.
#include "common/LongestText.h"

#include "CommonFixture.h"

namespace {

class LongestTextTest : public libtest::LibTest {};

TEST_F(LongestTextTest, MaxTextLength) {
  EXPECT_EQ(common::MaxTextLength("a", "abc", "", "ab", "abcd", "x"), 4);
  EXPECT_EQ(common::MaxTextLength("", "", "", "", "", ""), 0);
}

}  // namespace
