// An official's name line: the name at the left, the nation and any role at the right edge.
#include "racefile/OfficialName.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

class OfficialNameTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  testsupport::ScriptedDialogs dialogs;
};

TEST_F(OfficialNameTest, FormatOfficialName) {
  struct Case {
    const char* text;
    int width;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      {"SMITH John CAN", 30, "SMITH John                 CAN"},
      {"SMITH John CAN - TD", 30, "SMITH John            CAN - TD"},
      {"  SMITH   John   CAN  ", 20, "SMITH John       CAN"},
      {"NO NATION HERE", 14, "NO NATION HERE"},          // already the width
      {"A VERY LONG NAME INDEED CAN", 20, "A VERY LONG NAME INDEED CAN"},  // does not fit
      {"   ", 20, ""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(racefile::FormatOfficialName(c.text, c.width), c.line);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

}  // namespace
