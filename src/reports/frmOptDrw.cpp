/*
 * Shows the draw-card options and passes each click by control name to DrawCardDialog, which
 * decides what it means. After a click the window either closes, because the logic has closed, or
 * redraws its texts and controls from the logic. The widgets thus only mirror the dialog object,
 * which also holds the outcome once ShowModal returns.
 */
#include "reports/frmOptDrw.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace reports {

namespace {

constexpr int kRow = 360;

QFrame* Frame(QWidget* parent, const char* name, int left, int rows) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  // Six rows give a height of 2640 and seven give 3000; the taller frame ends at 3840, just above
  // the buttons at 3960.
  common::PlaceTwips(frame, left, 840, 2880, 480 + rows * kRow);
  return frame;
}

QLabel* FrameCaption(QFrame* frame, const char* name) {
  auto* label = new QLabel(frame);
  label->setObjectName(name);
  common::PlaceTwips(label, 120, 60, 2640, 255);
  return label;
}

}  // namespace

frmOptDrw::frmOptDrw(DrawCardDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmOptDrw");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 6480, 5040, 90, 450);

  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  common::PlaceTwips(label1_, 240, 120, 6000, 615);
  frame1_ = Frame(this, "Frame1", 240, 6);
  frame2_ = Frame(this, "Frame2", 3360, 7);
  frameCaption1_ = FrameCaption(frame1_, "lblFrame1");
  frameCaption2_ = FrameCaption(frame2_, "lblFrame2");
  // The index is both the slot in options_ and the number in the control name, so "OptDisc(10)"
  // must mean the same option here and in the logic.
  auto option = [this](QFrame* frame, int index, int row) {
    auto* button = new QRadioButton(frame);
    PlaceIndexed(button, "OptDisc", index, 240, 420 + row * kRow, 2520, 315);
    button->setAutoExclusive(false);  // the logic keeps one selected per frame
    // The clicked signal comes from the operator and not from a state set in code, so Refresh does
    // not call Press again.
    connect(button, &QRadioButton::clicked, this,
            [this, index] { Press("OptDisc(" + std::to_string(index) + ")"); });
    options_[static_cast<size_t>(index)] = button;
  };
  for (int k = 1; k <= 6; ++k) option(frame1_, k, k - 1);
  // Option 10 takes the top row, and 11 to 16 follow in rows 1 to 6.
  option(frame2_, 10, 0);
  for (int k = 11; k <= 16; ++k) option(frame2_, k, k - 10);

  cmdOkay_ = new QPushButton(this);
  cmdOkay_->setObjectName("cmdOkay");
  common::PlaceTwips(cmdOkay_, 3720, 3960, 1215, 495);
  cmdCancel_ = new QPushButton(this);
  cmdCancel_->setObjectName("cmdCancel");
  common::PlaceTwips(cmdCancel_, 5025, 3960, 1215, 495);
  // Without this, Qt could make one of the buttons the default, and Enter would press it.
  cmdOkay_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { Press("cmdOkay"); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Press("cmdCancel"); });
  Refresh();
}

frmOptDrw::~frmOptDrw() { common::ForgetFormLayout("frmOptDrw"); }

void frmOptDrw::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptDrw::ShowModal(DrawCardDialog& dialog) {
  // exec returns only after the window has closed, so the dialog object, held by reference, has to
  // last until then.
  frmOptDrw window(dialog, common::MainWindow());
  window.exec();
}

void frmOptDrw::Press(const std::string& control) {
  dialog_.Click(control);
  // The logic may refuse a click, even OK, and stay open; the window then stays too and shows the
  // new state.
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmOptDrw::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  label1_->setText(platform::ToQString(dialog_.instruction));
  frameCaption1_->setText(platform::ToQString(dialog_.frame1));
  frameCaption2_->setText(platform::ToQString(dialog_.frame2));
  // Slots 0 and 7 to 9 have no button and stay null.
  for (size_t k = 0; k < options_.size(); ++k)
    if (options_[k]) ShowControl(options_[k], dialog_.OptDisc[k]);
  ShowControl(cmdOkay_, dialog_.cmdOkay);
  ShowControl(cmdCancel_, dialog_.cmdCancel);
}

// Goes through the Cancel button so that the logic hears of it; the inherited reject would close
// the window while the dialog object still counted as open.
void frmOptDrw::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace reports
