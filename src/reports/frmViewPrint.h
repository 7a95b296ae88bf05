#pragma once
// The modal report viewer: shows RptPath in Courier New (as Liberation Mono) at the
// report's size scaled to the main window, without bold; Print and Exit. Returns to no
// menu: its caller goes on when it closes.
#include <QDialog>
#include <string>

#include "common/DialogScaling.h"

class QMenuBar;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace reports {

class frmViewPrint : public QDialog {
  Q_OBJECT
 public:
  explicit frmViewPrint(QWidget* parent = nullptr);
  ~frmViewPrint() override;

  // Shows the window modally over the main window.
  static void ShowModal();

  QPlainTextEdit* RichTextBox1() const { return richTextBox1_; }
  QPushButton* Command1() const { return command1_; }  // Exit
  QPushButton* Command2() const { return command2_; }  // Print
  const std::string& LoadedFile() const { return loadedFile_; }
  // Main window height in twips / 9000 (1 without a main window).
  double ScaleFactor() const { return scale_; }

  void Print();
  void Exit();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Exit closes it

 private:
  void Unload();

  QMenuBar* menuBar_;
  QAction* mnuPrint_;
  QAction* mnuExit_;
  QPlainTextEdit* richTextBox1_;
  QPushButton* command2_;
  QPushButton* command1_;
  std::string loadedFile_;
  double scale_ = 1.0;
  bool splashWasVisible_ = false;
  bool unloaded_ = false;
  common::LayoutTable layout_;
};

}  // namespace reports
