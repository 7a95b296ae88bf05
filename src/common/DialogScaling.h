#pragma once
// Fitting windows designed for a 12000 x 8500 twip main window to the main window's real
// size: the register of fitted dialogs, the recorded design layout of a window's controls,
// and the arithmetic of the fit. The Qt side (QtDialogScaling) reads and sets real widgets.
#include <string>
#include <vector>

namespace common {

constexpr double kTwipsPerPixel = 15.0;   // at 96 dpi
constexpr double kDesignWidth = 12000.0;  // the main window every window is laid out for
constexpr double kDesignHeight = 8500.0;
constexpr double kControlDesignHeight = 9000.0;  // controls' vertical ratio uses this

// Master switch: while false nothing is recorded, scaled or registered.
extern bool ScaleForms;

struct FormLayoutEntry {
  std::string FormName;
  bool Scaled = false;
};
// The register of fitted dialogs, entries from index 1 (index 0 unused).
extern std::vector<FormLayoutEntry> FormLayouts;

// Scaled flag of the window's entry; index receives its position. A new name is added
// unfitted. While ScaleForms is false: false, index and register untouched.
bool FindFormEntry(const std::string& formName, int& index);
void MarkFormScaled(const std::string& formName);
void ForgetFormLayout(const std::string& formName);

// One control's design geometry and font.
struct ControlLayout {
  std::string Key;  // form + "_" + container + control + "_" + index
  std::string FontName;
  float FontSize = 0;
  bool Bold = false;
  bool Italic = false;
  long Top = 0;
  long Left = 0;
  long LeftFromCentre = 0;
  int Width = 0;
  int Height = 0;
  long TabFixedWidth = 0;
  long Y1 = 0;
  long Y2 = 0;
};
// A window's recorded layout, entries from index 1 (index 0 unused).
using LayoutTable = std::vector<ControlLayout>;

std::string ControlKey(const std::string& formName, const std::string& containerName,
                       const std::string& controlName, int index);

// Column widths of grids by the grid's control index.
extern std::vector<std::vector<long>> GridColumnWidths;

// Whole twips, halves to the even neighbour.
long RoundTwips(double twips);

// Pixels of a twip length (15 twips a pixel at 96 dpi, times the scale), and back.
int TwipsToPixels(double twips, double scale = 1.0);
double PixelsToTwips(int pixels, double scale = 1.0);

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// The dialog's fitted place and size on a parent (all in twips).
TwipsRect FitDialogRect(const TwipsRect& parent, double dialogWidth, double dialogHeight,
                        double verticalOffset = 0, double horizontalOffset = 0);

struct ScaledControl {
  long left = 0, top = 0, width = 0, height = 0;
  double fontSize = 0;   // list and rich-text boxes: FontSize x rx; others FontSize x ry
  std::string fontText;  // others: "name_BOLD_ITALIC_size"
};
ScaledControl ScaleControlGeometry(const ControlLayout& layout, double parentWidth,
                                   double parentHeight, bool listOrRichText);

// Font size as ApplyFontText sets it: whole points, halves to the even number.
int WholePoints(double size);

// Register, grid widths and the master switch back to start (switch on).
void ResetScalingState();

}  // namespace common
