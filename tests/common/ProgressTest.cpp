// The progress bar and the flash message as the dialog layer hands them to the windows.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/Headless.h"
#include "support/ScriptedDialogs.h"

using namespace common;

namespace {

class ProgressTest : public dlgtest::DialogLayerTest {};

// Counts what reaches the windows.
struct WindowHost : testsupport::ScriptedDialogs {
  // The view is stored as a copy, so each entry keeps what was passed at that call.
  void ShowProgress(const ProgressView& v) override { shown.push_back(v); }
  void SetProgressValue(int v) override { values.push_back(v); }
  void CloseProgress() override { ++closed; }
  void ShowFlash(const FlashView& v) override { flashes.push_back(v); }
  void CloseFlash() override { ++flashClosed; }
  std::vector<ProgressView> shown;
  std::vector<int> values;
  int closed = 0;
  std::vector<FlashView> flashes;
  int flashClosed = 0;
};

}  // namespace

TEST_F(ProgressTest, FlashLinesBreakAtTheLastBlankWithinSixtyFive) {
  // The first line has 62 characters. The next word would bring it to 66, so the break falls on
  // the blank before it, and that blank is dropped.
  std::vector<std::string> lines = FlashLines(GetResString(2030));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "This routine copies ALL of the Racers in the present file to a");
  EXPECT_EQ(lines[1], "new file updating the points in the new file");
  EXPECT_EQ(FlashHeightTwips(2), 1200);

  // A line that is exactly full and then ends in a carriage return must not leave an empty line
  // between the two.
  std::string full(65, 'a');
  EXPECT_EQ(FlashLines(full + "\rmore"), std::vector<std::string>({full, "more"}));
  // With no blank to break at, the text is cut at the limit: 70 characters give 65 and 5.
  EXPECT_EQ(FlashLines(std::string(70, 'b')),
            std::vector<std::string>({std::string(65, 'b'), std::string(5, 'b')}));
  EXPECT_EQ(FlashLines("one\r\nx"), std::vector<std::string>({"one", "x"}));
  std::string many;
  // Thirty lines are more than the message holds: the first 22 stay and the rest are dropped.
  for (int i = 1; i <= 30; ++i) many += "line " + std::to_string(i) + "\r";
  lines = FlashLines(many);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.back(), "line 22");
}

TEST_F(ProgressTest, FlashMessagePlaceAndClosing) {
  Headless = false;
  WindowHost host;
  // A place of -1 asks for the default top of 1000, whereas 0 further down is kept as a real
  // position. An empty title becomes "Message".
  ShowFlashMsg(-1, "Hello", "C", "");
  EXPECT_EQ(FlashTop, 1000);
  ASSERT_EQ(host.flashes.size(), 1u);
  EXPECT_EQ(host.flashes[0].title, "Message");
  EXPECT_EQ(host.flashes[0].alignment, "C");
  EXPECT_EQ(host.flashes[0].top, 1000);
  ShowFlashMsg(0, "Again", "R", "Trivenko Message");
  EXPECT_EQ(FlashTop, 0);
  EXPECT_EQ(host.flashClosed, 1);  // the first one went first
  EXPECT_EQ(host.flashes[1].title, "Trivenko Message");
  ShowFlashMsg(1500, "", "L", "");
  EXPECT_FALSE(FlashShowing);
  EXPECT_EQ(host.flashClosed, 2);
  EXPECT_EQ(host.flashes.size(), 2u);
  EXPECT_EQ(FlashTop, 0);  // an empty text only closes
  // Nothing is showing any more, so this call must not reach the window and the count stays at 2.
  CloseFlashMsg();
  EXPECT_EQ(host.flashClosed, 2);
}

TEST_F(ProgressTest, ProgressCaptionBarAndClose) {
  Headless = false;
  WindowHost host;
  // The caption is built from text 1137 and the name passed.
  ShowProgress(0, 10, 1137, "SLMEN.HDR");
  EXPECT_EQ(ProgressCaption, "Writing File SLMEN.HDR");
  for (int i = 0; i < 10; ++i) StepProgress();
  StepProgress();  // beyond the maximum: refused, the loop goes on
  EXPECT_EQ(ProgressValue, 10);
  UnloadProgress();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].minimum, 0);
  EXPECT_EQ(host.shown[0].maximum, 10);
  // Eleven steps send ten values: the refused one sends none, and neither does ShowProgress for
  // the starting value.
  EXPECT_EQ(host.values.size(), 10u);
  EXPECT_EQ(host.closed, 1);
  ShowProgress(0, 5, 1480, "none");
  EXPECT_EQ(ProgressCaption, "Verifying All Racers have Times");
  UnloadProgress();
}

// Headless is not set here, so the test relies on the fixture leaving it on. The host would record
// any call that got through. ProgressValue stays at 1 after UnloadProgress, and the flash message
// still counts as showing because nothing closed it.
TEST_F(ProgressTest, HeadlessShowsNothingButKeepsTheState) {
  WindowHost host;
  ShowProgress(0, 3, 1137, "A");
  StepProgress();
  UnloadProgress();
  ShowFlashMsg(-1, "Note", "L", "");
  EXPECT_TRUE(host.shown.empty());
  EXPECT_TRUE(host.flashes.empty());
  EXPECT_EQ(ProgressValue, 1);
  EXPECT_FALSE(ProgressShowing);
  EXPECT_TRUE(FlashShowing);
  EXPECT_EQ(FlashShownLines, std::vector<std::string>({"Note"}));
}
