// Unit texts of the entry fields and the one-button error message.
#include "entry/EntryTextHelpers.h"

#include <gtest/gtest.h>

#include "common/Dialogs.h"
#include "racefile/JuryFile.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// Pins the padding of unit texts and the layout of the error box. LengthUnit is global and changed
// here, so state is reset on both sides of a test.
class EntryTextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  testsupport::ScriptedDialogs dialogs;
};

TEST_F(EntryTextHelpersTest, FormatUnitText) {
  racefile::LengthUnit = "m";
  // The number is right-aligned in the given width, then a blank and the unit follow. Text that
  // already ends in the unit does not get it twice.
  EXPECT_EQ(entry::FormatUnitText("2150", 5), " 2150 m");
  EXPECT_EQ(entry::FormatUnitText(" 2150 m", 5), " 2150 m");
  EXPECT_EQ(entry::FormatUnitText("", 5), "      m");
  racefile::LengthUnit = "'";
  EXPECT_EQ(entry::FormatUnitText("650", 4), " 650 '");
}

TEST_F(EntryTextHelpersTest, ShowErrorMessageHasOneOkayButton) {
  entry::ShowErrorMessage(1100);
  entry::ShowErrorMessage("Plain text");
  ASSERT_EQ(dialogs.Views().size(), 2u);
  // View 0 came from the call with a message number, view 1 from the one with plain text.
  const common::QueryBoxView& view = dialogs.Views()[1];
  EXPECT_EQ(view.prompt.find("Plain text"), 0u);
  EXPECT_EQ(view.title, "Trivenko Message");
  EXPECT_FALSE(view.cancelVisible);
}

}  // namespace
