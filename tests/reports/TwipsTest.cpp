// Characters to twips on the entry form.
#include "reports/Twips.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"

namespace {

class TwipsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(TwipsTest, CharsToTwips) { EXPECT_EQ(reports::CharsToTwips(10), 1360); }

}  // namespace
