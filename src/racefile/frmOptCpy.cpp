/*
 * Builds and runs two modal dialogs, one asking what to copy from a race and one asking what to
 * update. Each ShowModal creates a fresh window and blocks until it closes; the answer leaves
 * through the Confirm and Cancel functions, not through the result of exec. Install hooks the copy
 * dialog into ShowCopyOptionsDialog, so it has to run before that hook is used.
 */
#include "racefile/frmOptCpy.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogCancel.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "racefile/CopyOptions.h"
#include "racefile/RaceDialogs.h"

namespace racefile {

namespace {

// Creates a child widget that Qt deletes with its parent. The position is in twips (1440 to the
// inch) and relative to the parent, so controls inside a frame count from the frame's corner. A
// null tag leaves the property unset, for controls whose text is set directly.
template <typename T>
T* Control(QWidget* parent, const char* name, const char* tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  if (tag) control->setProperty(common::kTagProperty, tag);
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

QFrame* Frame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = Control<QFrame>(parent, name, nullptr, left, top, width, height);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

}  // namespace

frmOptCpy::frmOptCpy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptCpy");
  setModal(true);
  setProperty(common::kTagProperty, "1116");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 7485, 6135, 90, 450);

  copyHdr_ = Control<QCheckBox>(this, "CopyHdr", "1117", 240, 240, 7200, 495);
  frame1_ = Frame(this, "Frame1", 120, 840, 7300, 1200);
  // Qt makes radio buttons exclusive among those with the same parent. The two frames therefore
  // keep the header and racer choices independent; placed directly on the dialog, all six buttons
  // would form one group.
  hdrOpt_[0] = Control<QRadioButton>(frame1_, "HdrOpt1", "1118", 360, 240, 6700, 375);
  hdrOpt_[1] = Control<QRadioButton>(frame1_, "HdrOpt2", "1119", 360, 600, 6700, 495);
  copyRcr_ = Control<QCheckBox>(this, "CopyRcr", "1120", 240, 2200, 7200, 495);
  frame2_ = Frame(this, "Frame2", 120, 2700, 7300, 2040);
  rcrOpt_[0] = Control<QRadioButton>(frame2_, "RcrOpt1", "1121", 360, 240, 6700, 495);
  rcrOpt_[1] = Control<QRadioButton>(frame2_, "RcrOpt2", "1122", 360, 600, 6700, 615);
  rcrOpt_[2] = Control<QRadioButton>(frame2_, "RcrOpt3", "1434", 360, 1000, 6700, 615);
  rcrOpt_[3] = Control<QRadioButton>(frame2_, "RcrOpt4", "1591", 360, 1440, 6735, 495);
  cmdOkay_ = Control<QPushButton>(this, "cmdOkay", "1123", 4950, 5520, 1215, 495);
  cmdCancel_ = Control<QPushButton>(this, "cmdCancel", "1013", 6200, 5520, 1215, 495);

  // Comes after the controls have been created, so that their tags are in place.
  common::TranslateForm(this);
  copyHdr_->setChecked(true);
  hdrOpt_[0]->setChecked(true);
  copyRcr_->setChecked(true);
  // Starting with one button checked in each frame means the exclusive groups always have an
  // answer.
  rcrOpt_[0]->setChecked(true);

  connect(cmdOkay_, &QPushButton::clicked, this, [this] {
    CopyOptionChoice choice;
    choice.copyHeader = copyHdr_->isChecked();
    // One test is enough for a group of two: if the second button is off, the first one is on.
    choice.headerOption = hdrOpt_[1]->isChecked() ? 2 : 1;
    choice.copyRacers = copyRcr_->isChecked();
    // Options count from 1 while the array counts from 0, so the third button, index 2, gives 3.
    // The choice is filled in even when its check box is off.
    choice.racerOption = 1;
    for (int i = 0; i < 4; ++i)
      if (rcrOpt_[i]->isChecked()) choice.racerOption = i + 1;
    // A false result keeps the dialog open with the user's choices intact.
    if (ConfirmCopyOptions(choice)) done(1);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    CancelCopyOptions();
    done(0);
  });
}

// The same text as in setObjectName, so a rename must change both.
frmOptCpy::~frmOptCpy() { common::ForgetFormLayout("frmOptCpy"); }

void frmOptCpy::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

// The window lives on the stack, so earlier choices are gone and each call starts from the
// constructor's defaults.
void frmOptCpy::ShowModal() {
  frmOptCpy window(common::MainWindow());
  window.exec();
}

void frmOptCpy::Install() {
  ShowCopyOptionsDialog = [] { ShowModal(); };
}

frmOptUpd::frmOptUpd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmOptUpd");
  setModal(true);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 4680, 2895, 90, 450);
  setWindowTitle(platform::ToQString(common::GetResString(2034)));

  auto* lblHdr = Control<QLabel>(this, "lblHdr", nullptr, 525, 400, 4000, 495);
  lblHdr->setText(platform::ToQString(common::GetResString(2035)));
  // Copied from the label after SetDesignFont, so both bold labels keep the design font and differ
  // only in weight.
  QFont bold = lblHdr->font();
  bold.setBold(true);
  lblHdr->setFont(bold);
  chkJry_ = Control<QCheckBox>(this, "chkJry", nullptr, 240, 800, 4300, 495);
  chkJry_->setText(platform::ToQString(common::GetResString(2036)));
  chkFor_ = Control<QCheckBox>(this, "chkFor", nullptr, 240, 1300, 4300, 495);
  chkFor_->setText(platform::ToQString(common::GetResString(2037)));
  auto* lblwth = Control<QLabel>(this, "lblwth", nullptr, 525, 1800, 4000, 495);
  lblwth->setText(platform::ToQString(common::GetResString(2038)));
  lblwth->setFont(bold);
  lblwth->setStyleSheet("color: red");
  // The two buttons keep their design captions in every language.
  cmdOkay_ = Control<QPushButton>(this, "cmdOkay", nullptr, 2100, 2400, 1215, 495);
  cmdOkay_->setText("Okay");
  cmdCancel_ = Control<QPushButton>(this, "cmdCancel", nullptr, 3360, 2400, 1215, 495);
  cmdCancel_->setText("Cancel");

  connect(cmdOkay_, &QPushButton::clicked, this, [this] {
    // Unlike the copy dialog, this one closes whatever was ticked; both boxes start unticked.
    ConfirmUpdateOptions(chkJry_->isChecked(), chkFor_->isChecked());
    done(1);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    CancelUpdateOptions();
    done(0);
  });
}

frmOptUpd::~frmOptUpd() { common::ForgetFormLayout("frmOptUpd"); }

void frmOptUpd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmOptUpd::ShowModal() {
  frmOptUpd window(common::MainWindow());
  window.exec();
}

// Qt calls reject for Escape and for closing the window. Going through the Cancel button instead
// of QDialog's own reject matters because that one would close the dialog without calling
// CancelCopyOptions.
void frmOptCpy::reject() { common::ClickCancel(cmdCancel_); }

void frmOptUpd::reject() { common::ClickCancel(cmdCancel_); }

}  // namespace racefile
