#pragma once
// The modal report viewer: shows RptPath in Courier New (as Liberation Mono) at the
// report's size scaled to the main window, without bold; Print and Exit. Returns to no
// menu: its caller goes on when it closes.
#include <QDialog>
#include <string>

#include "common/DialogScaling.h"
#include "reports/QtViewerPane.h"

namespace reports {

class frmViewPrint : public QDialog {
  Q_OBJECT
 public:
  explicit frmViewPrint(QWidget* parent = nullptr);
  ~frmViewPrint() override;

  // Shows the window modally over the main window.
  static void ShowModal();

  QPlainTextEdit* RichTextBox1() const { return pane_.richTextBox1; }
  QPushButton* Command1() const { return pane_.command1; }  // Exit
  QPushButton* Command2() const { return pane_.command2; }  // Print
  const std::string& LoadedFile() const { return pane_.loadedFile; }
  // Main window height in twips / 9000 (1 without a main window).
  double ScaleFactor() const { return scale_; }

  void Print();
  void Exit();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Exit closes it

 private:
  void Unload();

  ViewerPane pane_;
  double scale_ = 1.0;
  common::LayoutTable layout_;
};

}  // namespace reports
