/*
 * Computes how windows and controls laid out in twips fit the real main window, and remembers by
 * name which dialogs are already fitted. FindFormEntry is the single way into the register: it
 * adds unknown names, and MarkFormScaled and ForgetFormLayout build on its result. The geometry
 * functions read no shared state, so testing ScaleForms before calling them is left to the caller.
 */
#include "common/DialogScaling.h"

#include <charconv>
#include <cmath>

namespace common {

bool ScaleForms = true;
std::vector<FormLayoutEntry> FormLayouts(1);
std::vector<std::vector<long>> GridColumnWidths;

bool FindFormEntry(const std::string& formName, int& index) {
  if (!ScaleForms) return false;
  // Index 0 is a placeholder, so the search starts at 1 and a new entry gets at least index 1.
  for (size_t i = 1; i < FormLayouts.size(); ++i) {
    if (FormLayouts[i].FormName == formName) {
      index = static_cast<int>(i);
      return FormLayouts[i].Scaled;
    }
  }
  if (FormLayouts.empty()) FormLayouts.resize(1);
  FormLayouts.push_back({formName, false});
  index = static_cast<int>(FormLayouts.size()) - 1;
  return false;
}

void MarkFormScaled(const std::string& formName) {
  int index = 0;
  // A false result still leaves a valid index, since an unknown name has just been added.
  if (!ScaleForms || FindFormEntry(formName, index)) return;
  FormLayouts[static_cast<size_t>(index)].Scaled = true;
}

void ForgetFormLayout(const std::string& formName) {
  int index = 0;
  // A name not yet known is added by this lookup and stays unfitted.
  if (!ScaleForms || !FindFormEntry(formName, index)) return;
  FormLayouts[static_cast<size_t>(index)].Scaled = false;
}

std::string ControlKey(const std::string& formName, const std::string& containerName,
                       const std::string& controlName, int index) {
  return formName + "_" + containerName + controlName + "_" + std::to_string(index);
}

long RoundTwips(double twips) { return std::lrint(twips); }

int TwipsToPixels(double twips, double scale) {
  // 150 twips at scale 1.5 give 150 / 15 * 1.5 = 15 pixels.
  return static_cast<int>(std::lrint(twips / kTwipsPerPixel * scale));
}

double PixelsToTwips(int pixels, double scale) {
  // A scale of zero or less counts as 1, which avoids dividing by zero.
  return scale > 0 ? pixels * kTwipsPerPixel / scale : pixels * kTwipsPerPixel;
}

TwipsRect FitDialogRect(const TwipsRect& parent, double dialogWidth, double dialogHeight,
                        double verticalOffset, double horizontalOffset) {
  const double rx = parent.width / kDesignWidth;
  const double ry = parent.height / kDesignHeight;
  TwipsRect r;
  r.width = dialogWidth * rx;
  r.height = dialogHeight * ry;
  // Centred on the parent, then moved by the scaled offset. A 6000 wide dialog on a 24000 wide
  // parent becomes 12000 wide and starts 6000 from the parent's left edge.
  r.top = parent.top + (parent.height - r.height) / 2 + ry * verticalOffset;
  r.left = parent.left + (parent.width - r.width) / 2 + rx * horizontalOffset;
  return r;
}

int WholePoints(double size) { return static_cast<int>(std::lrint(size)); }

ScaledControl ScaleControlGeometry(const ControlLayout& layout, double parentWidth,
                                   double parentHeight, bool listOrRichText) {
  const double rx = parentWidth / kDesignWidth;
  const double ry = parentHeight / kControlDesignHeight;
  const long half = RoundTwips(parentWidth / 2);
  ScaledControl c;
  // Placed from the centre: -3000 on an 18000 wide parent gives 1.5 * -3000 + 9000 = 4500.
  c.left = RoundTwips(rx * layout.LeftFromCentre + half);
  c.width = RoundTwips(rx * layout.Width);
  c.top = RoundTwips(ry * layout.Top);
  c.height = static_cast<short>(RoundTwips(ry * layout.Height));
  if (listOrRichText) {
    c.fontSize = layout.FontSize * rx;
  } else {
    c.fontSize = layout.FontSize * ry;
    // Seven digits with a full stop whatever the C locale, as ApplyFontText reads them.
    char size[32];
    // Seven significant digits fit easily into 32 characters, so the error code is not looked at.
    char* end =
        std::to_chars(size, size + sizeof size, c.fontSize, std::chars_format::general, 7).ptr;
    c.fontText = layout.FontName + "_" + (layout.Bold ? "BOLD_" : "") +
                 (layout.Italic ? "ITALIC_" : "") + std::string(size, end);
  }
  return c;
}

void ResetScalingState() {
  ScaleForms = true;
  // Puts back the placeholder at index 0 that the register relies on.
  FormLayouts.assign(1, {});
  GridColumnWidths.clear();
}

}  // namespace common
