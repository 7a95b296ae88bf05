/*
 * Shows ten report check boxes with OK and Cancel as a view of ReportOptionsDialog. Each click is
 * sent to that object by control name, and the window then redraws from it or closes with it. The
 * choices are therefore found in the dialog object after ShowModal returns, not in the widgets.
 */
#include "reports/frmOptRpt.h"

#include <QCheckBox>
#include <QPushButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace reports {

namespace {

// Design geometry in twips.
constexpr int kBoxLeft = 240, kBoxTop = 240, kBoxPitch = 375, kBoxWidth = 7000;
// The tenth box starts at 240 + 9 * 375 = 3615 and ends at 3930, which leaves room above the
// buttons at 4200; an eleventh would run into them.
constexpr int kBoxHeight = 315;
constexpr int kButtonTop = 4200, kButtonWidth = 1215, kButtonHeight = 495;

}  // namespace

frmOptRpt::frmOptRpt(ReportOptionsDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmOptRpt");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 7560, 5340, 90, 450);
  for (int i = 0; i < 10; ++i) {
    auto* box = new QCheckBox(this);
    PlaceIndexed(box, "ChkRpt", i, kBoxLeft, kBoxTop + i * kBoxPitch, kBoxWidth, kBoxHeight);
    // The box changes its own mark before this runs, but Refresh then sets it from the logic,
    // whose state decides.
    connect(box, &QCheckBox::clicked, this,
            [this, i] { Press("ChkRpt(" + std::to_string(i) + ")"); });
    boxes_[static_cast<size_t>(i)] = box;
  }
  cmdOkay_ = new QPushButton(this);
  cmdOkay_->setObjectName("cmdOkay");
  common::PlaceTwips(cmdOkay_, 4680, kButtonTop, kButtonWidth, kButtonHeight);
  cmdCancel_ = new QPushButton(this);
  cmdCancel_->setObjectName("cmdCancel");
  common::PlaceTwips(cmdCancel_, 6025, kButtonTop, kButtonWidth, kButtonHeight);
  // Keeps Enter from pressing a button that Qt would otherwise make the default.
  cmdOkay_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { Press("cmdOkay"); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Press("cmdCancel"); });
  Refresh();
}

frmOptRpt::~frmOptRpt() { common::ForgetFormLayout("frmOptRpt"); }

void frmOptRpt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptRpt::ShowModal(ReportOptionsDialog& dialog) {
  frmOptRpt window(dialog, common::MainWindow());
  window.exec();
}

void frmOptRpt::Press(const std::string& control) {
  dialog_.Click(control);
  // Only the logic ends the window, so a click it does not accept leaves the window open and
  // redrawn.
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmOptRpt::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  // The index pairs each box with the same entry of ChkRpt, so both must keep the same order.
  for (size_t i = 0; i < boxes_.size(); ++i) ShowControl(boxes_[i], dialog_.ChkRpt[i]);
  ShowControl(cmdOkay_, dialog_.cmdOkay);
  ShowControl(cmdCancel_, dialog_.cmdCancel);
}

// Takes the path of a click on Cancel, so the dialog object is closed before the window is.
void frmOptRpt::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace reports
