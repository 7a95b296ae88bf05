#pragma once
// The report viewer: shows the report file RptPath in the report's font (Courier New as
// Liberation Mono, RptFontSize, bold unless RptBold is 0), prints it and returns the
// operator to the menu the report came from when it closes (ViewerReturnHook). A child
// of the main window filling it; frmViewPrint is its modal twin for reports that must be
// read before the operator goes on.
#include <QWidget>
#include <string>

#include "common/DialogScaling.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace reports {

class frmViewer : public QWidget {
  Q_OBJECT
 public:
  explicit frmViewer(QWidget* parent = nullptr);
  ~frmViewer() override;

  QPlainTextEdit* RichTextBox1() const { return richTextBox1_; }
  QPushButton* Command1() const { return command1_; }  // Exit
  QPushButton* Command2() const { return command2_; }  // Print
  QAction* mnuPrint() const { return mnuPrint_; }
  QAction* mnuExit() const { return mnuExit_; }
  // The file shown, "" when none could be loaded.
  const std::string& LoadedFile() const { return loadedFile_; }

  void Print();
  void Exit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Unload(bool byExit);
  void FillParent();

  QMenuBar* menuBar_;
  QAction* mnuPrint_;
  QAction* mnuExit_;
  QPlainTextEdit* richTextBox1_;
  QPushButton* command2_;
  QPushButton* command1_;
  std::string loadedFile_;
  bool splashWasVisible_ = false;
  bool unloaded_ = false;
  common::LayoutTable layout_;
};

// The report text as a viewer shows it: Windows-1252 to Unicode, form feeds left out.
QString ViewerText(const std::string& fileBytes);

// Points ShowReportViewer and ShowReportViewerModal at these windows over the main window.
void InstallReportViewers();

}  // namespace reports
