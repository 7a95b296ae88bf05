/*
 * Shows a report in a child widget that fills the main window, and tells ViewerReturnHook when it
 * closes. The constructor loads the report and watches the parent for size changes. Exit and
 * closeEvent both unload through Unload and then call the hook, with true for Exit and false for
 * any other close. The object deletes itself on close, so it must be created with new, as
 * InstallReportViewers does.
 */
#include "reports/frmViewer.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "common/Paths.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewPrint.h"

namespace reports {

frmViewer::frmViewer(QWidget* parent) : QWidget(parent) {
  setObjectName("frmViewer");
  setAttribute(Qt::WA_DeleteOnClose);
  // The caption has no text number: it is the same in every language.
  setWindowTitle("File Viewer and Printer");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 12480, 7365);
  // Maximised in the main window: its size follows the main window, not the design.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

  pane_.Build(this, 12400, 6015, 6480);

  // Loading.
  common::TranslateForm(this);
  pane_.HideSplash();
  ViewerOpen = true;
  pane_.LoadReport();
  pane_.richTextBox1->setFont(
      common::DesignFont("Courier New", RptFontSize > 0 ? RptFontSize : 10, RptBold != 0));
  // Saved once the controls are built and translated, and before FillParent changes the window's
  // size.
  common::SaveControlLayout(this, layout_);
  pane_.Connect(
      this, [this] { Print(); }, [this] { Exit(); });

  if (parent) {
    parent->installEventFilter(this);
    FillParent();
  }
  pane_.FitMenuBar(this);
}

frmViewer::~frmViewer() { Unload(false); }

// Uses the central widget's area where there is one, which leaves the main window's menu and
// status bars uncovered; otherwise the whole parent.
void frmViewer::FillParent() {
  QWidget* p = parentWidget();
  if (!p) return;
  QRect area = p->rect();
  if (auto* main = qobject_cast<QMainWindow*>(p); main && main->centralWidget())
    area = main->centralWidget()->geometry();
  setGeometry(area);
  pane_.FitMenuBar(this);
}

bool frmViewer::eventFilter(QObject* watched, QEvent* event) {
  // Maximised in the main window: it follows the main window's size, its controls keep
  // their design places.
  if (watched == parentWidget() && event->type() == QEvent::Resize) FillParent();
  return QWidget::eventFilter(watched, event);
}

void frmViewer::Print() { pane_.Print(this, RptOrientation, RptBold); }

// The extension is taken before Unload clears the pane, from RptPath if no file was loaded.
// Unloading before close makes closeEvent find the pane unloaded, so the hook is called once, with
// true.
void frmViewer::Exit() {
  const std::string code =
      common::GetExtension(pane_.loadedFile.empty() ? RptPath : pane_.loadedFile);
  Unload(true);
  close();
  if (ViewerReturnHook) ViewerReturnHook(code, true);
}

// wasLoaded is read before Unload, which changes it; it is false when Exit has already unloaded
// and will call the hook itself.
void frmViewer::closeEvent(QCloseEvent* event) {
  const bool wasLoaded = !pane_.Unloaded();
  const std::string code =
      common::GetExtension(pane_.loadedFile.empty() ? RptPath : pane_.loadedFile);
  Unload(false);
  QWidget::closeEvent(event);
  if (wasLoaded && ViewerReturnHook) ViewerReturnHook(code, false);
}

void frmViewer::Unload(bool byExit) {
  if (!pane_.FirstUnload()) return;
  common::ForgetFormLayout("frmViewer");
  pane_.Clear();
  ViewerOpen = false;
  if (ViewerUnloaded) ViewerUnloaded();
  pane_.RestoreSplash();
}

// Until this has run, the two hooks do not lead to these windows. raise puts the new viewer above
// its sibling widgets.
void InstallReportViewers() {
  ShowReportViewer = [] {
    auto* viewer = new frmViewer(common::MainWindow());
    viewer->show();
    viewer->raise();
  };
  ShowReportViewerModal = [] { frmViewPrint::ShowModal(); };
}

}  // namespace reports
