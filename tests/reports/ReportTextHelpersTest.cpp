// Category codes as the reports sort and print them.
#include "reports/ReportTextHelpers.h"

#include <gtest/gtest.h>

#include "racefile/FieldTables.h"
#include "support/ResetState.h"

namespace {

class ReportTextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(ReportTextHelpersTest, NormaliseCategoryCode) {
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

}  // namespace
