// The one-button error message box.
#include "common/ErrorMessageBox.h"

#include "CommonFixture.h"
#include "common/Dialogs.h"

namespace {

class ErrorMessageBoxTest : public libtest::LibTest {};

// Index 1 is the box from the second call; the fatal size check keeps that index in range, and a
// find() of 0 lets more text follow the message.
TEST_F(ErrorMessageBoxTest, ShowErrorMessageHasOneOkayButton) {
  common::ShowErrorMessage(1100);
  common::ShowErrorMessage("Plain text");
  ASSERT_EQ(dialogs->Views().size(), 2u);
  const common::QueryBoxView& view = dialogs->Views()[1];
  EXPECT_EQ(view.prompt.find("Plain text"), 0u);
  EXPECT_EQ(view.title, "Trivenko Message");
  EXPECT_FALSE(view.cancelVisible);
}

}  // namespace
