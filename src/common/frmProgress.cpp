#include "common/frmProgress.h"

#include <QLabel>
#include <QProgressBar>

#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "platform/QtText.h"

namespace common {

frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmProgress");
  setModal(false);
  SetDesignFont(this, "MS Sans Serif", 8.25);
  // The design size is the window's inside; the title bar comes on top of it.
  SetDesignSize(this, 5010, 1125);
  setWindowTitle(platform::ToQString(GetResString(1149)));

  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  SetDesignFont(label_, "MS Sans Serif", 8.25);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(label_, 840, 120, 3480, 525);

  bar_ = new QProgressBar(this);
  bar_->setObjectName("Prb");
  bar_->setTextVisible(false);
  PlaceTwips(bar_, 240, 870, 4575, 255);
}

frmProgress::~frmProgress() { ForgetFormLayout("frmProgress"); }

void frmProgress::Set(const ProgressView& view) {
  // A maximum not above the minimum is refused by the bar; the caption still changes.
  if (view.maximum > view.minimum) {
    bar_->setRange(view.minimum, view.maximum);
    bar_->setValue(view.value);
  }
  label_->setText(platform::ToQString(view.caption));
}

void frmProgress::SetValue(int value) {
  if (value >= bar_->minimum() && value <= bar_->maximum()) bar_->setValue(value);
}

void frmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitDialog(this, layout_);
}

}  // namespace common
