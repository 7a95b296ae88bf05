/*
 * Builds the sort options widgets and carries clicks to a SortOptionsDialog, which holds the
 * state. The constructor lays out and connects the widgets, then fills them through Refresh. A
 * click reaches Press under its control's name; the logic handles it, and the window then either
 * closes or is filled again from the logic. The result is read from the SortOptionsDialog, not
 * from exec, and that object is held by reference, so it must outlive the window.
 */
#include "reports/frmOptSrt.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace reports {

namespace {

// Design geometry in twips; a row is one option or key box.
constexpr int kRow = 375, kItemLeft = 240, kItemWidth = 6000, kItemHeight = 315;

// The frame's height follows its row count: three rows give 3 * 375 + 240 = 1365 twips.
QFrame* Frame(QWidget* parent, const char* name, int top, int rows) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  common::PlaceTwips(frame, 120, top, 6480, rows * kRow + 240);
  return frame;
}

QRadioButton* Option(QWidget* frame, const char* name, int row) {
  auto* option = new QRadioButton(frame);
  option->setObjectName(name);
  option->setAutoExclusive(false);  // the logic keeps exactly one selected
  common::PlaceTwips(option, kItemLeft, 120 + row * kRow, kItemWidth, kItemHeight);
  return option;
}

}  // namespace

frmOptSrt::frmOptSrt(SortOptionsDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmOptSrt");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  // The window is laid out without the bib option when that is not offered.
  const int modeRows = dialog_.OptBib.visible ? 3 : 2;
  // Frame2 begins where Frame1 ends: with three mode rows keysTop is 1605, so Frame2 starts at
  // 1485 = 120 + 1365. With two rows keysTop is 1230 and buttonsTop 3465.
  const int keysTop = 120 + modeRows * kRow + 360;
  const int buttonsTop = keysTop + 5 * kRow + 360;
  common::SetDesignSize(this, 6840, buttonsTop + 495 + 240 + 450, 90, 450);

  frame1_ = Frame(this, "Frame1", 120, modeRows);
  optNat_ = Option(frame1_, "optNat", 0);
  optPts_ = Option(frame1_, "OptPts", 1);
  // Made even when bib is not offered, so that Refresh has a widget to pass; the row count is
  // fixed here and does not follow a later change of visible.
  optBib_ = Option(frame1_, "OptBib", 2);
  frame2_ = Frame(this, "Frame2", keysTop - 120, 5);
  for (int i = 0; i < 5; ++i) {
    auto* box = new QCheckBox(frame2_);
    PlaceIndexed(box, "chkSort", i, kItemLeft, 120 + i * kRow, kItemWidth, kItemHeight);
    // Unlike toggled, clicked is not emitted by setChecked, so setting a box from the logic does
    // not lead back into Press.
    connect(box, &QCheckBox::clicked, this,
            [this, i] { Press("chkSort(" + std::to_string(i) + ")"); });
    keys_[static_cast<size_t>(i)] = box;
  }
  connect(optNat_, &QRadioButton::clicked, this, [this] { Press("optNat"); });
  connect(optPts_, &QRadioButton::clicked, this, [this] { Press("OptPts"); });
  connect(optBib_, &QRadioButton::clicked, this, [this] { Press("OptBib"); });

  cmdOkay_ = new QPushButton(this);
  cmdOkay_->setObjectName("cmdOkay");
  common::PlaceTwips(cmdOkay_, 4080, buttonsTop, 1215, 495);
  cmdCancel_ = new QPushButton(this);
  cmdCancel_->setObjectName("cmdCancel");
  common::PlaceTwips(cmdCancel_, 5385, buttonsTop, 1215, 495);
  cmdOkay_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { Press("cmdOkay"); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Press("cmdCancel"); });
  // Must come last: Refresh uses every widget pointer set above.
  Refresh();
}

frmOptSrt::~frmOptSrt() { common::ForgetFormLayout("frmOptSrt"); }

void frmOptSrt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptSrt::ShowModal(SortOptionsDialog& dialog) {
  frmOptSrt window(dialog, common::MainWindow());
  window.exec();
}

void frmOptSrt::Press(const std::string& control) {
  dialog_.Click(control);
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmOptSrt::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  ShowControl(optNat_, dialog_.optNat);
  ShowControl(optPts_, dialog_.OptPts);
  ShowControl(optBib_, dialog_.OptBib);
  for (size_t i = 0; i < keys_.size(); ++i) ShowControl(keys_[i], dialog_.chkSort[i]);
  ShowControl(cmdOkay_, dialog_.cmdOkay);
  ShowControl(cmdCancel_, dialog_.cmdCancel);
}

// The base reject is not called, so the logic decides through Press whether the window closes.
void frmOptSrt::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace reports
