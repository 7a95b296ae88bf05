#pragma once
// What the two report viewers (frmViewer, frmViewPrint) share: the menu, the text box and
// the Print and Exit buttons, the report loaded from RptPath, and Print's refusal when
// nothing could be loaded. Each window keeps its own place, font and unload order.
#include <QString>
#include <functional>
#include <string>

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace reports {

class ViewerPane {
 public:
  // Builds the controls on form: menu and text box width twips wide, the text box
  // textHeight high, the buttons' tops at buttonTop.
  void Build(QWidget* form, int width, int textHeight, int buttonTop);
  // The menu bar at its own height across the form, the text box below it: a bar of the
  // design's height would hide its menu behind an overflow arrow.
  void FitMenuBar(const QWidget* form) const;
  // Print and Exit from the buttons and the menu, while form lives.
  void Connect(QWidget* form, const std::function<void()>& print,
               const std::function<void()>& exit) const;
  // Hides the splash screen while the viewer is open, remembering to show it again.
  void HideSplash();
  void RestoreSplash() const;
  // Loads RptPath into the text box; a file that cannot be loaded leaves the view empty
  // and LoadedFile "".
  void LoadReport();
  // Prints the loaded file, or says there is nothing to print.
  void Print(QWidget* parent, int orientation, int bold) const;
  // Empties the text box and forgets the file.
  void Clear();
  // True once, on the first unload.
  bool FirstUnload();
  bool Unloaded() const { return unloaded_; }

  QMenuBar* menuBar = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuExit = nullptr;
  QPlainTextEdit* richTextBox1 = nullptr;
  QPushButton* command2 = nullptr;  // Print
  QPushButton* command1 = nullptr;  // Exit
  std::string loadedFile;

 private:
  bool splashWasVisible_ = false;
  bool unloaded_ = false;
};

// The report text as a viewer shows it: Windows-1252 to Unicode, form feeds left out.
QString ViewerText(const std::string& fileBytes);

}  // namespace reports
