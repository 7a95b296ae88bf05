#pragma once
// The report viewer: shows the report file RptPath in the report's font (Courier New as
// Liberation Mono, RptFontSize, bold unless RptBold is 0), prints it and returns the
// operator to the menu the report came from when it closes (ViewerReturnHook). A child
// of the main window filling it; frmViewPrint is its modal twin for reports that must be
// read before the operator goes on.
#include <QWidget>
#include <string>

#include "common/DialogScaling.h"
#include "reports/QtViewerPane.h"

namespace reports {

class frmViewer : public QWidget {
  Q_OBJECT
 public:
  explicit frmViewer(QWidget* parent = nullptr);
  ~frmViewer() override;

  QPlainTextEdit* RichTextBox1() const { return pane_.richTextBox1; }
  QPushButton* Command1() const { return pane_.command1; }  // Exit
  QPushButton* Command2() const { return pane_.command2; }  // Print
  QAction* mnuPrint() const { return pane_.mnuPrint; }
  QAction* mnuExit() const { return pane_.mnuExit; }
  // The file shown, "" when none could be loaded.
  const std::string& LoadedFile() const { return pane_.loadedFile; }

  void Print();
  void Exit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Unload(bool byExit);
  void FillParent();

  ViewerPane pane_;
  common::LayoutTable layout_;
};

// Points ShowReportViewer and ShowReportViewerModal at these windows over the main window.
void InstallReportViewers();

}  // namespace reports
