/*
 * Shows the category choice as a Qt window and leaves the decisions to the FisCategoryDialog it
 * refers to. A click travels through Press to that object's Click under the control's name; then
 * the window closes or Refresh redraws it from the object's fields. ShowModal is reached through
 * the handler that InstallOutputDialogs registers under the form name.
 */
#include "output/frmOptFIS.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogHost.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace output {

frmOptFIS::frmOptFIS(FisCategoryDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmOptFIS");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 8640, 1980, 90, 450);
  frame_ = new QGroupBox(this);
  frame_->setObjectName("frmDisc1");
  common::PlaceTwips(frame_, 120, 60, 8400, 900);
  for (int k = 1; k <= 8; ++k) {
    auto* option = new QRadioButton(this);
    // Options stand 1020 twips apart in window coordinates: k = 1 starts at 240, k = 8 at 240 + 7
    // * 1020 = 7380.
    reports::PlaceIndexed(option, "OptDisc", k, 240 + (k - 1) * 1020, 420, 960, 315);
    option->setAutoExclusive(false);  // the logic keeps one selected
    // Unlike toggled, clicked is not emitted when code sets the check mark, so Refresh cannot lead
    // back into Press.
    connect(option, &QRadioButton::clicked, this,
            [this, k] { Press("OptDisc(" + std::to_string(k) + ")"); });
    options_[static_cast<size_t>(k)] = option;
  }
  okay_ = new QPushButton(this);
  okay_->setObjectName("Command1");
  common::PlaceTwips(okay_, 5880, 1080, 1215, 495);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Command2");
  common::PlaceTwips(cancel_, 7185, 1080, 1215, 495);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one of
  // them.
  okay_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  connect(okay_, &QPushButton::clicked, this, [this] { Press("Command1"); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Press("Command2"); });
  Refresh();
}

frmOptFIS::~frmOptFIS() { common::ForgetFormLayout("frmOptFIS"); }

void frmOptFIS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptFIS::ShowModal(FisCategoryDialog& dialog) {
  frmOptFIS window(dialog, common::MainWindow());
  window.exec();
}

void frmOptFIS::Press(const std::string& control) {
  dialog_.Click(control);
  // Asked only after Click, because the click itself may have closed the logic object.
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmOptFIS::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  frame_->setTitle(platform::ToQString(dialog_.frameCaption));
  for (size_t k = 1; k <= 8; ++k) reports::ShowControl(options_[k], dialog_.OptDisc[k]);
  reports::ShowControl(okay_, dialog_.Command1);
  reports::ShowControl(cancel_, dialog_.Command2);
}

void InstallOutputDialogs() {
  common::QtDialogHost::AddDialogWindow("frmOptFIS", [](common::ControlDialog& dialog) {
    if (auto* logic = dynamic_cast<FisCategoryDialog*>(&dialog)) frmOptFIS::ShowModal(*logic);
  });
}

// QDialog's own reject would close the window without dialog_ hearing of it.
void frmOptFIS::reject() { common::ClickCancel(cancel_); }

}  // namespace output
