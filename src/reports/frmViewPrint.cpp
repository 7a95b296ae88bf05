#include "reports/frmViewPrint.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "racefile/RecordFiles.h"
#include "reports/QtPrinterDialog.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "reports/frmViewer.h"
#include "session/ShellState.h"

namespace reports {

frmViewPrint::frmViewPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmViewPrint");
  setModal(true);
  setWindowTitle("File Viewer and Printer");
  common::SetDesignFont(this, "Courier New", 9.75);
  common::SetDesignSize(this, 12000, 8600);

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("mnuBar");
  QMenu* file = menuBar_->addMenu("1004");
  file->menuAction()->setObjectName("mnuFile");
  mnuPrint_ = file->addAction("1144");
  mnuPrint_->setObjectName("mnuPrint");
  mnuExit_ = file->addAction("1006");
  mnuExit_->setObjectName("mnuExit");
  common::PlaceTwips(menuBar_, 0, 0, 11775, 240);

  richTextBox1_ = new QPlainTextEdit(this);
  richTextBox1_->setObjectName("RichTextBox1");
  richTextBox1_->setReadOnly(true);
  richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  common::PlaceTwips(richTextBox1_, 0, 240, 11775, 6615);

  command2_ = new QPushButton(this);
  command2_->setObjectName("Command2");
  command2_->setProperty(common::kTagProperty, "1143");
  common::PlaceTwips(command2_, 9120, 7080, 975, 495);

  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  common::PlaceTwips(command1_, 10320, 7080, 975, 495);

  // Loading.
  common::TwipsRect main;
  if (common::MainWindowTwips(main) && main.height > 0) scale_ = main.height / 9000.0;
  common::TranslateForm(this);
  for (QPushButton* b : {command1_, command2_}) common::SetDesignFont(b, "MS Sans Serif", 8.25);
  if (shell::SplashVisible) {
    shell::ShowSplash(0);
    splashWasVisible_ = true;
  }
  try {
    richTextBox1_->setPlainText(ViewerText(racefile::ReadWholeFile(RptPath)));
    loadedFile_ = RptPath;
  } catch (const common::RunError&) {
    loadedFile_.clear();
  }
  const double size = (RptFontSize > 0 ? RptFontSize : 10) * scale_;
  richTextBox1_->setFont(common::DesignFont("Courier New", size, false));

  connect(command2_, &QPushButton::clicked, this, &frmViewPrint::Print);
  connect(mnuPrint_, &QAction::triggered, this, &frmViewPrint::Print);
  connect(command1_, &QPushButton::clicked, this, &frmViewPrint::Exit);
  connect(mnuExit_, &QAction::triggered, this, &frmViewPrint::Exit);
}

frmViewPrint::~frmViewPrint() { Unload(); }

void frmViewPrint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_, 0, 0);
}

void frmViewPrint::Print() {
  if (!loadedFile_.empty()) {
    // The orientation chosen in the printer dialog holds; never bold.
    PrintFile(loadedFile_, QtPrinterDialog(this), RptFontSize, RptLeftMargin, RptTopLines, 0, 0,
              false);
    return;
  }
  common::QueryBox(common::GetResString(2006), common::GetResString(1101), "",
                   common::GetResString(1082));
}

void frmViewPrint::Exit() {
  Unload();
  done(0);
}

void frmViewPrint::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (ViewerUnloaded) ViewerUnloaded();
  richTextBox1_->clear();
  loadedFile_.clear();
  hide();
  common::ForgetFormLayout("frmViewPrint");
  if (splashWasVisible_) shell::ShowSplash(1);
}

void frmViewPrint::ShowModal() {
  frmViewPrint window(common::MainWindow());
  window.exec();
}

}  // namespace reports
