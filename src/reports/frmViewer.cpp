#include "reports/frmViewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Paths.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "racefile/RecordFiles.h"
#include "reports/QtPrinterDialog.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewPrint.h"
#include "session/ShellState.h"

namespace reports {

QString ViewerText(const std::string& fileBytes) {
  std::string text = fileBytes;
  text.erase(std::remove(text.begin(), text.end(), '\f'), text.end());
  return platform::ToQString(text);
}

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

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("mnuBar");
  QMenu* file = menuBar_->addMenu("1004");
  file->menuAction()->setObjectName("mnuFile");
  mnuPrint_ = file->addAction("1144");
  mnuPrint_->setObjectName("mnuPrint");
  mnuExit_ = file->addAction("1006");
  mnuExit_->setObjectName("mnuExit");
  common::PlaceTwips(menuBar_, 0, 0, 12400, 240);

  richTextBox1_ = new QPlainTextEdit(this);
  richTextBox1_->setObjectName("RichTextBox1");
  richTextBox1_->setReadOnly(true);
  richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  common::PlaceTwips(richTextBox1_, 0, 240, 12400, 6015);

  command2_ = new QPushButton(this);
  command2_->setObjectName("Command2");
  command2_->setProperty(common::kTagProperty, "1143");
  common::PlaceTwips(command2_, 9120, 6480, 975, 495);

  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  common::PlaceTwips(command1_, 10320, 6480, 975, 495);

  // Loading.
  common::TranslateForm(this);
  if (shell::SplashVisible) {
    shell::ShowSplash(0);
    splashWasVisible_ = true;
  }
  ViewerOpen = true;
  try {
    const std::string bytes = racefile::ReadWholeFile(RptPath);
    richTextBox1_->setPlainText(ViewerText(bytes));
    loadedFile_ = RptPath;
  } catch (const common::RunError&) {
    // A file that cannot be loaded leaves the view empty; Print then says so.
    loadedFile_.clear();
  }
  richTextBox1_->setFont(
      common::DesignFont("Courier New", RptFontSize > 0 ? RptFontSize : 10, RptBold != 0));
  common::SaveControlLayout(this, layout_);

  connect(command2_, &QPushButton::clicked, this, &frmViewer::Print);
  connect(mnuPrint_, &QAction::triggered, this, &frmViewer::Print);
  connect(command1_, &QPushButton::clicked, this, &frmViewer::Exit);
  connect(mnuExit_, &QAction::triggered, this, &frmViewer::Exit);

  if (parent) {
    parent->installEventFilter(this);
    FillParent();
  }
}

frmViewer::~frmViewer() { Unload(false); }

void frmViewer::FillParent() {
  QWidget* p = parentWidget();
  if (!p) return;
  QRect area = p->rect();
  if (auto* main = qobject_cast<QMainWindow*>(p); main && main->centralWidget())
    area = main->centralWidget()->geometry();
  setGeometry(area);
}

bool frmViewer::eventFilter(QObject* watched, QEvent* event) {
  // Maximised in the main window: it follows the main window's size, its controls keep
  // their design places.
  if (watched == parentWidget() && event->type() == QEvent::Resize) FillParent();
  return QWidget::eventFilter(watched, event);
}

void frmViewer::Print() {
  if (!loadedFile_.empty()) {
    PrintFile(loadedFile_, QtPrinterDialog(this), RptFontSize, RptLeftMargin, RptTopLines,
              RptOrientation, RptBold, false);
    return;
  }
  common::QueryBox(common::GetResString(2006), common::GetResString(1101), "",
                   common::GetResString(1082));
}

void frmViewer::Exit() {
  const std::string code = common::GetExtension(loadedFile_.empty() ? RptPath : loadedFile_);
  Unload(true);
  close();
  if (ViewerReturnHook) ViewerReturnHook(code, true);
}

void frmViewer::closeEvent(QCloseEvent* event) {
  const bool wasLoaded = !unloaded_;
  const std::string code = common::GetExtension(loadedFile_.empty() ? RptPath : loadedFile_);
  Unload(false);
  QWidget::closeEvent(event);
  if (wasLoaded && ViewerReturnHook) ViewerReturnHook(code, false);
}

void frmViewer::Unload(bool byExit) {
  if (unloaded_) return;
  unloaded_ = true;
  common::ForgetFormLayout("frmViewer");
  richTextBox1_->clear();
  loadedFile_.clear();
  ViewerOpen = false;
  if (ViewerUnloaded) ViewerUnloaded();
  if (splashWasVisible_) shell::ShowSplash(1);
}

void InstallReportViewers() {
  ShowReportViewer = [] {
    auto* viewer = new frmViewer(common::MainWindow());
    viewer->show();
    viewer->raise();
  };
  ShowReportViewerModal = [] { frmViewPrint::ShowModal(); };
}

}  // namespace reports
