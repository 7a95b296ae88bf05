/*
 * Shows a SortOrderDialog as a window in which the order of the sort keys is built up by button
 * clicks. Each button sends its control name, with its index where it has one, through Press to
 * the logic. After each click Press closes the window if the logic has closed, or else calls
 * Refresh, which copies captions and control states back. No order is kept in the widgets, so the
 * caller reads the outcome from the SortOrderDialog, which must outlive the window.
 */
#include "reports/frmSortOrder.h"

#include <QLabel>
#include <QPushButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogScaling.h"
#include "platform/QtText.h"
#include "reports/QtOptionDialogs.h"

namespace reports {

namespace {

// Auto-default is switched off because a QPushButton inside a QDialog has it on by default, and
// Enter could then press a button that was not meant.
QPushButton* Button(QWidget* parent, const char* name, int left, int top, int width) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  common::PlaceTwips(button, left, top, width, 495);
  return button;
}

}  // namespace

frmSortOrder::frmSortOrder(SortOrderDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dialog_(dialog) {
  setObjectName("frmSortOrder");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 6480, 5820, 90, 450);

  lblDescription_ = new QLabel(this);
  lblDescription_->setObjectName("lblDescription");
  lblDescription_->setWordWrap(true);
  common::PlaceTwips(lblDescription_, 240, 120, 6000, 615);
  // Keys count from 1 to match the logic's control names, so element 0 of the six-element arrays
  // stays null. Button 5 starts at 240 + 4 * 1215 = 5100 twips.
  for (int k = 1; k <= 5; ++k) {
    auto* button = new QPushButton(this);
    PlaceIndexed(button, "cmdOrder", k, 240 + (k - 1) * 1215, 840, 1095, 495);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            [this, k] { Press("cmdOrder(" + std::to_string(k) + ")"); });
    order_[static_cast<size_t>(k)] = button;
  }
  lblTitle_ = new QLabel(this);
  lblTitle_->setObjectName("lblTitle");
  common::PlaceTwips(lblTitle_, 240, 1500, 6000, 255);
  for (int p = 1; p <= 5; ++p) {
    // Rows are 555 twips apart: position 5 starts at 4020 and its button ends at 4515, above the
    // bottom row at 4680. The label sits 120 lower to centre its 255 twips on the 495 of the
    // button.
    const int top = 1800 + (p - 1) * 555;
    auto* label = new QLabel(this);
    PlaceIndexed(label, "lblOrder", p, 600, top + 120, 1215, 255);
    labels_[static_cast<size_t>(p)] = label;
    auto* direction = new QPushButton(this);
    PlaceIndexed(direction, "cmdSort", p, 1920, top, 1455, 495);
    direction->setAutoDefault(false);
    connect(direction, &QPushButton::clicked, this,
            [this, p] { Press("cmdSort(" + std::to_string(p) + ")"); });
    sort_[static_cast<size_t>(p)] = direction;
  }
  cmdRedo_ = Button(this, "cmdRedo", 2400, 4680, 1215);
  cmdOkay_ = Button(this, "cmdOkay", 3720, 4680, 1215);
  cmdCancel_ = Button(this, "cmdCancel", 5025, 4680, 1215);
  connect(cmdRedo_, &QPushButton::clicked, this, [this] { Press("cmdRedo"); });
  connect(cmdOkay_, &QPushButton::clicked, this, [this] { Press("cmdOkay"); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Press("cmdCancel"); });
  Refresh();
}

frmSortOrder::~frmSortOrder() { common::ForgetFormLayout("frmSortOrder"); }

void frmSortOrder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmSortOrder::ShowModal(SortOrderDialog& dialog) {
  frmSortOrder window(dialog, common::MainWindow());
  window.exec();
}

// The open state is tested after the click, since Click itself may close the logic. The code given
// to done carries no meaning here; ShowModal ignores it.
void frmSortOrder::Press(const std::string& control) {
  dialog_.Click(control);
  if (!dialog_.IsOpen()) done(0);
  else Refresh();
}

void frmSortOrder::Refresh() {
  setWindowTitle(platform::ToQString(dialog_.caption));
  lblDescription_->setText(platform::ToQString(dialog_.description));
  lblTitle_->setText(platform::ToQString(dialog_.orderTitle));
  for (size_t i = 1; i <= 5; ++i) {
    ShowControl(order_[i], dialog_.cmdOrder[i]);
    ShowControl(labels_[i], dialog_.lblOrder[i]);
    ShowControl(sort_[i], dialog_.cmdSort[i]);
  }
  ShowControl(cmdRedo_, dialog_.cmdRedo);
  ShowControl(cmdOkay_, dialog_.cmdOkay);
  ShowControl(cmdCancel_, dialog_.cmdCancel);
}

void frmSortOrder::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace reports
