#pragma once
// The fitting of windows designed in twips onto real widgets. Windows place their controls
// in twips through PlaceTwips (which keeps the design geometry on the widget), declare their
// design size with SetDesignSize, and call FitDialog when they are activated.
// Geometry stays data: a control is placed through one conversion, 15 twips to a pixel at 96 dpi
// times the window scale, never hand-tuned pixels. FitDialog scales a dialog to the main window,
// then lets a window that cuts a control grow to hold it (some designs place buttons below their
// own client area).
#include <QRect>
#include <string>

#include "common/DialogScaling.h"

class QLineEdit;
class QWidget;

namespace common {

// Puts a control at a design place and size in twips (at design scale).
void PlaceTwips(QWidget* control, int left, int top, int width, int height);
// The control's design font (Windows name and size) and the same font on the widget.
void SetDesignFont(QWidget* control, const char* family, double pointSize, bool bold = false,
                   bool italic = false);
// A window's design size in twips; frame is the part of it the window manager draws
// (title bar and borders), so the client area is the design size less the frame.
void SetDesignSize(QWidget* window, int width, int height, int frameWidth = 0, int frameHeight = 0);

// The main window when it exists (a top-level widget named "frmMain"), and whether a
// loaded window of that name is visible.
QWidget* MainWindow();
bool IsFormVisible(const std::string& formName);
// The main window's client area in twips; false when there is no visible main window.
bool MainWindowTwips(TwipsRect& rect);

void SaveControlLayout(QWidget* window, LayoutTable& table);
void ScaleControls(QWidget* window, const LayoutTable& table, const TwipsRect& parent);
// Fits the dialog to the main window once per load and centres it on it (no main window:
// design size, centred on the screen).
void FitDialog(QWidget* dialog, LayoutTable& table, int verticalOffset = 0,
               int horizontalOffset = 0);

// The text caret of a box: solid, this many pixels wide (the height follows the font).
void ShowCustomCaret(QLineEdit* box, int width, int height);

}  // namespace common
