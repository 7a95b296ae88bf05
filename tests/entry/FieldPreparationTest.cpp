// Number texts of the racer fields as the entry windows show them.
#include "entry/FieldPreparation.h"

#include <gtest/gtest.h>

#include "racefile/FieldTables.h"
#include "support/ResetState.h"

namespace {

class FieldPreparationTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(FieldPreparationTest, NormaliseNumberText) {
  racefile::cFLD[17][2] = "T";
  racefile::cFLD[8][2] = "I";
  struct Case { const char* in; int field; const char* out; };
  const Case cases[] = {{"0012.50", 8, "12.5"}, {"0012.50", 17, "12.50"}, {" 0000 ", 8, ""},
                        {"0.0", 8, ""},         {"", 8, ""},             {"   ", 8, ""},
                        {"1000", 8, "1000"},    {"0.30", 8, ".3"}};
  for (const Case& c : cases)
    EXPECT_EQ(entry::NormaliseNumberText(c.in, c.field), c.out) << c.in << " " << c.field;
}

}  // namespace
