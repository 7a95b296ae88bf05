/*
 * Shows a report in a modal window and returns to the caller when the operator leaves through
 * Exit. The constructor builds the pane and loads the report at a size scaled to the main window.
 * Exit and the destructor both lead to Unload, where FirstUnload decides whether the clean-up
 * runs.
 */
#include "reports/frmViewPrint.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace reports {

frmViewPrint::frmViewPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmViewPrint");
  setModal(true);
  setWindowTitle("File Viewer and Printer");
  common::SetDesignFont(this, "Courier New", 9.75);
  common::SetDesignSize(this, 12000, 8600);

  pane_.Build(this, 11775, 6615, 7080);

  // Loading.
  common::TwipsRect main;
  // A main window 13500 twips high gives a scale of 1.5; without a usable height the scale stays
  // 1.
  if (common::MainWindowTwips(main) && main.height > 0) scale_ = main.height / 9000.0;
  common::TranslateForm(this);
  for (QPushButton* b : {pane_.command1, pane_.command2})
    common::SetDesignFont(b, "MS Sans Serif", 8.25);
  pane_.HideSplash();
  pane_.LoadReport();
  // A size of zero or less counts as 10, so at scale 1.5 the font is 15 points.
  const double size = (RptFontSize > 0 ? RptFontSize : 10) * scale_;
  pane_.richTextBox1->setFont(common::DesignFont("Courier New", size, false));
  pane_.Connect(
      this, [this] { Print(); }, [this] { Exit(); });
}

frmViewPrint::~frmViewPrint() { Unload(); }

void frmViewPrint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_, 0, 0);
  pane_.FitMenuBar(this);
}

// The orientation chosen in the printer dialog holds; never bold.
void frmViewPrint::Print() { pane_.Print(this, 0, 0); }

void frmViewPrint::Exit() {
  Unload();
  done(0);
}

// Exit unloads before the destructor does, so a second call must do nothing.
void frmViewPrint::Unload() {
  if (!pane_.FirstUnload()) return;
  if (ViewerUnloaded) ViewerUnloaded();
  pane_.Clear();
  hide();
  common::ForgetFormLayout("frmViewPrint");
  pane_.RestoreSplash();
}

void frmViewPrint::ShowModal() {
  frmViewPrint window(common::MainWindow());
  window.exec();
}

}  // namespace reports
