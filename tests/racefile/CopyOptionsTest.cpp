// The copy and update options as the windows' buttons set them, without a window.
#include "racefile/CopyOptions.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

using namespace racefile;

namespace {

// Checks how the choices made in the copy and update windows become global flags and option
// letters. A choice is filled in and passed to the confirm function, which asks the user through
// scripted dialogs and sets the copy flags once the answer is yes. The update options need no
// confirmation here and go straight from two ticks to two letters. All results are globals, so
// they are reset around each test.
class CopyOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(CopyOptionsTest, EachRacerChoiceGivesItsOwnOptionLetter) {
  const struct {
    int choice;
    const char* letter;
    const char* confirmed;
  } cases[] = {{1, "N", "Include Racer Name"},
               {2, "Y", "Racer Run Times and Bibs"},
               {3, "O", "BUT NOT Bibs"},
               {4, "S", "Start Order - BUT NOT BIBS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("", "1");  // Yes to every confirmation
    CopyOptionChoice choice;
    // The racer part is on by default, so switching off the header part leaves only the racer
    // confirmation to be tested.
    choice.copyHeader = false;
    choice.racerOption = c.choice;
    EXPECT_TRUE(ConfirmCopyOptions(choice));
    EXPECT_TRUE(CopyRacerData);
    EXPECT_FALSE(CopyHeaderData);
    EXPECT_EQ(RacerCopyOption, c.letter);
    EXPECT_TRUE(dialogs.WasAsked(c.confirmed));
  }
}

TEST_F(CopyOptionsTest, EachHeaderChoiceGivesItsOwnOptionLetter) {
  // The header letters are held apart from the racer ones: N and Y appear in both, but in
  // HeaderCopyOption here.
  for (const auto& [option, letter] : {std::pair{1, "N"}, std::pair{2, "Y"}}) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer("", "1");
    CopyOptionChoice choice;
    choice.copyRacers = false;
    choice.headerOption = option;
    EXPECT_TRUE(ConfirmCopyOptions(choice));
    EXPECT_TRUE(CopyHeaderData);
    EXPECT_EQ(HeaderCopyOption, letter) << option;
  }
}

TEST_F(CopyOptionsTest, DecliningAConfirmationCopiesNothing) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Answer("Exit - Copy Options", "0");  // No: stay for another choice
  dialogs.Answer("", "0");                     // No to the racer confirmation
  CopyOptionChoice choice;
  choice.copyHeader = false;
  choice.racerOption = 3;
  // A refusal makes the call return false with both copy flags off, so a caller can tell that
  // nothing was agreed.
  EXPECT_FALSE(ConfirmCopyOptions(choice));
  EXPECT_FALSE(CopyRacerData);
  EXPECT_FALSE(CopyHeaderData);
}

TEST_F(CopyOptionsTest, UpdateOptionsFollowTheTicks) {
  // The first argument sets the jury letter and the second the forerunner letter; different values
  // would reveal a swap.
  ConfirmUpdateOptions(true, false);
  EXPECT_EQ(BlankJuryOption, "Y");
  EXPECT_EQ(BlankForerunnerOption, "N");
  EXPECT_FALSE(UpdateOptionsCancelled);
  CancelUpdateOptions();
  EXPECT_TRUE(UpdateOptionsCancelled);
}

}  // namespace
