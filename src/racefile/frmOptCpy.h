#pragma once
// The copy options window: what a new race takes from the old race it is made from.
// Shown modally by opening a race; its buttons run the copy options logic.
#include <QDialog>

#include "common/DialogScaling.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace racefile {

class frmOptCpy : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptCpy(QWidget* parent = nullptr);
  ~frmOptCpy() override;

  // Shows the window modally over the main window; the options are set when it closes.
  static void ShowModal();
  // Makes opening a race show this window for its copy options.
  static void Install();

  QCheckBox* CopyHdr() const { return copyHdr_; }
  QFrame* Frame1() const { return frame1_; }
  QRadioButton* HdrOpt1() const { return hdrOpt_[0]; }
  QRadioButton* HdrOpt2() const { return hdrOpt_[1]; }
  QCheckBox* CopyRcr() const { return copyRcr_; }
  QFrame* Frame2() const { return frame2_; }
  QRadioButton* RcrOpt(int i) const { return rcrOpt_[i - 1]; }  // 1..4
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  QCheckBox* copyHdr_;
  QFrame* frame1_;
  QRadioButton* hdrOpt_[2];
  QCheckBox* copyRcr_;
  QFrame* frame2_;
  QRadioButton* rcrOpt_[4];
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

// The update options window of the points update: which of the new race's files stay
// empty.
class frmOptUpd : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptUpd(QWidget* parent = nullptr);
  ~frmOptUpd() override;

  static void ShowModal();

  QCheckBox* chkJry() const { return chkJry_; }
  QCheckBox* chkFor() const { return chkFor_; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  QCheckBox* chkJry_;
  QCheckBox* chkFor_;
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace racefile
