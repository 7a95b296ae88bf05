// How windows and their controls are fitted to the size of the main window.
#include <gtest/gtest.h>

#include "DialogFixture.h"

using namespace common;

namespace {

class ScalingTest : public dlgtest::DialogLayerTest {};

// Builds a control as designed for a main window 12000 wide. LeftFromCentre is measured from half
// that width, so a left of 300 gives -5700.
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

}  // namespace

TEST_F(ScalingTest, DesignSizedMainWindowKeepsTheLayout) {
  ControlLayout c = Control(300, 500, 1200, 375);
  // At 12000 by 9000 both ratios are 1, so any change in the numbers would be an error of the
  // scaling itself.
  ScaledControl s = ScaleControlGeometry(c, 12000, 9000, false);
  EXPECT_EQ(s.left, 300);
  EXPECT_EQ(s.top, 500);
  EXPECT_EQ(s.width, 1200);
  EXPECT_EQ(s.height, 375);
  EXPECT_EQ(s.fontText, "Courier New_8.25");
  // Halves go to the even number: 8.5 gives 8, while 9.75 gives 10.
  EXPECT_EQ(WholePoints(s.fontSize), 8);
  EXPECT_EQ(WholePoints(9.75), 10);
  EXPECT_EQ(WholePoints(8.5), 8);
  // With the last argument true the size is still returned, but no font text is built.
  ScaledControl list = ScaleControlGeometry(c, 12000, 9000, true);
  EXPECT_FLOAT_EQ(static_cast<float>(list.fontSize), 8.25f);
  EXPECT_EQ(list.fontText, "");
}

TEST_F(ScalingTest, DialogOnAMainWindowOfDesignSize) {
  TwipsRect parent{600, 300, 12000, 8500};
  // Dialogs are measured against a design height of 8500 and controls against 9000. On this parent
  // the dialog therefore keeps its size, while a control's top of 6900 shrinks to about 6517. The
  // dialog is centred on the parent: 600 + (12000 - 8280) / 2 = 2460.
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
  // The width ratio is 18000 / 12000 = 1.5 and the height ratio 13500 / 8500, so a height of 1700
  // becomes 2700.
  TwipsRect r = FitDialogRect({0, 0, 18000, 13500}, 8000, 1700);
  EXPECT_DOUBLE_EQ(r.width, 12000);
  EXPECT_DOUBLE_EQ(r.height, 1700 * 13500 / 8500.0);
  ScaledControl s =
      ScaleControlGeometry(Control(300, 600, 1200, 300, 8.25f, true), 18000, 13500, false);
  EXPECT_EQ(s.left, 450);
  EXPECT_EQ(s.width, 1800);
  EXPECT_EQ(s.top, 900);
  EXPECT_EQ(s.height, 450);
  // The size in the text is the unrounded one, 8.25 * 1.5 = 12.375, and a bold font adds its own
  // part to the name.
  EXPECT_EQ(s.fontText, "Courier New_BOLD_12.375");
  // A line keeps its direction.
  ControlLayout line = Control(7100, 360, -7100, 0);
  EXPECT_EQ(ScaleControlGeometry(line, 18000, 13500, false).width, -10650);
}

TEST_F(ScalingTest, RegisterFitsEachLoadOnce) {
  int index = -1;
  // A failed look-up still hands back the slot for that name, and numbering starts at 1.
  EXPECT_FALSE(FindFormEntry("frmQueryBox", index));
  EXPECT_EQ(index, 1);
  MarkFormScaled("frmQueryBox");
  EXPECT_TRUE(FindFormEntry("frmQueryBox", index));
  EXPECT_FALSE(FindFormEntry("frmQueryList", index));
  EXPECT_EQ(index, 2);
  // Forgetting a form clears its mark but keeps its slot, so the next look-up fails and yet
  // returns 1 again. That lets a form loaded anew be fitted once more.
  ForgetFormLayout("frmQueryBox");
  EXPECT_FALSE(FindFormEntry("frmQueryBox", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FormLayouts.size(), 3u);  // never shrinks, never doubles a name

  // With scaling off, marking registers nothing and a look-up leaves the index as it was, here 99.
  ScaleForms = false;
  index = 99;
  MarkFormScaled("frmFlashMsg");
  EXPECT_FALSE(FindFormEntry("frmFlashMsg", index));
  EXPECT_EQ(index, 99);
  EXPECT_EQ(FormLayouts.size(), 3u);
}

TEST_F(ScalingTest, ControlKeysAndPixels) {
  // An empty second part is left out together with its separator.
  EXPECT_EQ(ControlKey("frmFlashMsg", "", "lblMsg", 3), "frmFlashMsg_lblMsg_3");
  EXPECT_EQ(TwipsToPixels(8280), 552);
  // One pixel is 15 twips at scale 1. Here 1215 / 15 * 1.5 = 121.5, which rounds to 122.
  EXPECT_EQ(TwipsToPixels(1215, 1.5), 122);
  EXPECT_DOUBLE_EQ(PixelsToTwips(100), 1500);
}
