#include <gtest/gtest.h>

#include "dlg_fixture.h"
#include "support/ScriptedDialogs.h"

using namespace common;

namespace {

class ScalingTest : public dlgtest::DialogLayerTest {};
class ProgressTest : public dlgtest::DialogLayerTest {};

ControlLayout Control(long left, long top, int width, int height, float size = 8.25f,
                      bool bold = false) {
  ControlLayout c;
  c.Key = "frmX__cmd_0";
  c.FontName = "Courier New";
  c.FontSize = size;
  c.Bold = bold;
  c.Left = left;
  c.LeftFromCentre = left - 6000;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

// Counts what reaches the windows.
struct WindowHost : testsupport::ScriptedDialogs {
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

TEST_F(ScalingTest, DesignSizedMainWindowKeepsTheLayout) {
  ControlLayout c = Control(300, 500, 1200, 375);
  ScaledControl s = ScaleControlGeometry(c, 12000, 9000, false);
  EXPECT_EQ(s.left, 300);
  EXPECT_EQ(s.top, 500);
  EXPECT_EQ(s.width, 1200);
  EXPECT_EQ(s.height, 375);
  EXPECT_EQ(s.fontSpec, "Courier New_8.25");
  EXPECT_EQ(WholePoints(s.fontSize), 8);
  EXPECT_EQ(WholePoints(9.75), 10);
  EXPECT_EQ(WholePoints(8.5), 8);
  ScaledControl list = ScaleControlGeometry(c, 12000, 9000, true);
  EXPECT_FLOAT_EQ(static_cast<float>(list.fontSize), 8.25f);
  EXPECT_EQ(list.fontSpec, "");
}

TEST_F(ScalingTest, DialogOnAMainWindowOfDesignSize) {
  TwipsRect parent{600, 300, 12000, 8500};
  TwipsRect r = FitDialogRect(parent, 8280, 7290);
  EXPECT_DOUBLE_EQ(r.width, 8280);
  EXPECT_DOUBLE_EQ(r.height, 7290);
  EXPECT_DOUBLE_EQ(r.left, 600 + (12000 - 8280) / 2.0);
  EXPECT_DOUBLE_EQ(r.top, 300 + (8500 - 7290) / 2.0);
  ScaledControl s = ScaleControlGeometry(Control(540, 6900, 1215, 375), 12000, 8500, false);
  EXPECT_EQ(s.top, RoundTwips(6900 * 8500.0 / 9000));
  EXPECT_EQ(s.height, RoundTwips(375 * 8500.0 / 9000));
  EXPECT_EQ(s.left, 540);
}

TEST_F(ScalingTest, LargerMainWindowScalesByItsRatios) {
  TwipsRect r = FitDialogRect({0, 0, 18000, 13500}, 8000, 1700);
  EXPECT_DOUBLE_EQ(r.width, 12000);
  EXPECT_DOUBLE_EQ(r.height, 1700 * 13500 / 8500.0);
  ScaledControl s = ScaleControlGeometry(Control(300, 600, 1200, 300, 8.25f, true), 18000,
                                         13500, false);
  EXPECT_EQ(s.left, 450);
  EXPECT_EQ(s.width, 1800);
  EXPECT_EQ(s.top, 900);
  EXPECT_EQ(s.height, 450);
  EXPECT_EQ(s.fontSpec, "Courier New_BOLD_12.375");
  // A line keeps its direction.
  ControlLayout line = Control(7100, 360, -7100, 0);
  EXPECT_EQ(ScaleControlGeometry(line, 18000, 13500, false).width, -10650);
}

TEST_F(ScalingTest, RegisterFitsEachLoadOnce) {
  int index = -1;
  EXPECT_FALSE(FindFormEntry("frmQueryBox", index));
  EXPECT_EQ(index, 1);
  MarkFormScaled("frmQueryBox");
  EXPECT_TRUE(FindFormEntry("frmQueryBox", index));
  EXPECT_FALSE(FindFormEntry("frmQueryList", index));
  EXPECT_EQ(index, 2);
  ForgetFormLayout("frmQueryBox");
  EXPECT_FALSE(FindFormEntry("frmQueryBox", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FormLayouts.size(), 3u);  // never shrinks, never doubles a name

  ScaleForms = false;
  index = 99;
  MarkFormScaled("frmFlashMsg");
  EXPECT_FALSE(FindFormEntry("frmFlashMsg", index));
  EXPECT_EQ(index, 99);
  EXPECT_EQ(FormLayouts.size(), 3u);
}

TEST_F(ScalingTest, ControlKeysAndPixels) {
  EXPECT_EQ(ControlKey("frmFlashMsg", "", "lblMsg", 3), "frmFlashMsg_lblMsg_3");
  EXPECT_EQ(TwipsToPixels(8280), 552);
  EXPECT_EQ(TwipsToPixels(1215, 1.5), 122);
  EXPECT_DOUBLE_EQ(PixelsToTwips(100), 1500);
}

TEST_F(ProgressTest, FlashLinesBreakAtTheLastBlankWithinSixtyFive) {
  std::vector<std::string> lines = FlashLines(GetResString(2030));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "This routine copies ALL of the Racers in the present file to a");
  EXPECT_EQ(lines[1], "new file updating the points in the new file");
  EXPECT_EQ(FlashHeightTwips(2), 1200);

  std::string full(65, 'a');
  EXPECT_EQ(FlashLines(full + "\rmore"), std::vector<std::string>({full, "more"}));
  EXPECT_EQ(FlashLines(std::string(70, 'b')),
            std::vector<std::string>({std::string(65, 'b'), std::string(5, 'b')}));
  EXPECT_EQ(FlashLines("one\r\nx"), std::vector<std::string>({"one", "x"}));
  std::string many;
  for (int i = 1; i <= 30; ++i) many += "line " + std::to_string(i) + "\r";
  lines = FlashLines(many);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.back(), "line 22");
}

TEST_F(ProgressTest, FlashMessagePlaceAndClosing) {
  Headless = false;
  WindowHost host;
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
  CloseFlashMsg();
  EXPECT_EQ(host.flashClosed, 2);
}

TEST_F(ProgressTest, ProgressCaptionBarAndClose) {
  Headless = false;
  WindowHost host;
  ShowProgress(0, 10, 1137, "SLMEN.HDR");
  EXPECT_EQ(ProgressCaption, "Writing File SLMEN.HDR");
  for (int i = 0; i < 10; ++i) StepProgress();
  StepProgress();  // beyond the maximum: refused, the loop goes on
  EXPECT_EQ(ProgressValue, 10);
  UnloadProgress();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].minimum, 0);
  EXPECT_EQ(host.shown[0].maximum, 10);
  EXPECT_EQ(host.values.size(), 10u);
  EXPECT_EQ(host.closed, 1);
  ShowProgress(0, 5, 1480, "none");
  EXPECT_EQ(ProgressCaption, "Verifying All Racers have Times");
  UnloadProgress();
}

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
