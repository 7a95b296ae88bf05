/*
 * Puts on screen the state a Run2OrderDialog holds and sends button presses back to it, without
 * keeping a choice of its own. A click goes through Press to the logic's Click; then the window
 * either ends or Refresh copies the caption and controls out of the logic again. ShowModal runs
 * one window per dialog, and the host reaches it through the function that InstallStartListDialogs
 * registers.
 */
#include "startorder/frmOptR2Ord.h"

#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogHost.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace startorder {

frmOptR2Ord::frmOptR2Ord(Run2OrderDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmOptR2Ord");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 6000, 2520, 90, 450);
  for (int k = 0; k < 3; ++k) {
    auto* option = new QRadioButton(this);
    reports::PlaceIndexed(option, "optOrder", k, 240, 180 + k * 420, 5520, 315);
    option->setAutoExclusive(false);  // the logic keeps one selected
    // The logic knows its controls by name, so the middle option (k = 1) arrives there as
    // "optOrder(1)".
    connect(option, &QRadioButton::clicked, this,
            [this, k] { Press("optOrder(" + std::to_string(k) + ")"); });
    options_[static_cast<size_t>(k)] = option;
  }
  cmdOkay_ = new QPushButton(this);
  cmdOkay_->setObjectName("cmdOkay");
  common::PlaceTwips(cmdOkay_, 3240, 1620, 1215, 495);
  cmdCancel_ = new QPushButton(this);
  cmdCancel_->setObjectName("cmdCancel");
  common::PlaceTwips(cmdCancel_, 4545, 1620, 1215, 495);
  // Enter presses the focused button, and Okay from the choices.
  cmdOkay_->setAutoDefault(true);
  cmdCancel_->setAutoDefault(true);
  cmdOkay_->setDefault(true);
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { Press("cmdOkay"); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Press("cmdCancel"); });
  Refresh();
}

frmOptR2Ord::~frmOptR2Ord() { common::ForgetFormLayout("frmOptR2Ord"); }

void frmOptR2Ord::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  raise();
  activateWindow();
  // Focus is set here and not in the constructor because isVisible is false until the window is
  // shown.
  for (QRadioButton* option : options_)
    if (option->isVisible() && option->isChecked()) option->setFocus(Qt::ActiveWindowFocusReason);
}

void frmOptR2Ord::ShowModal(Run2OrderDialog& dialog) {
  frmOptR2Ord window(dialog, common::MainWindow());
  window.exec();
}

// The logic decides whether a click ends the dialog. ShowModal ignores the result of done(0), so
// the outcome must be read from dialog_.
void frmOptR2Ord::Press(const std::string& control) {
  dialog_.Click(control);
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmOptR2Ord::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  for (size_t k = 0; k < options_.size(); ++k)
    reports::ShowControl(options_[k], dialog_.optOrder[k]);
  reports::ShowControl(cmdOkay_, dialog_.cmdOkay);
  reports::ShowControl(cmdCancel_, dialog_.cmdCancel);
}

void InstallStartListDialogs() {
  common::QtDialogHost::AddDialogWindow("frmOptR2Ord", [](common::ControlDialog& dialog) {
    // A dialog of another type fails the cast and no window opens.
    if (auto* logic = dynamic_cast<Run2OrderDialog*>(&dialog)) frmOptR2Ord::ShowModal(*logic);
  });
}

// Calling QDialog::reject here would close the window without dialog_ hearing of it.
void frmOptR2Ord::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace startorder
