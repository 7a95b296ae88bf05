#pragma once
// The sort options window: the mode options (name or start position, points or finish
// position, bib) and the five key boxes, as the sort options logic (SortOptionsDialog)
// holds them. Without the bib option the window is laid out one row shorter. Modal,
// without close box; Escape and a window close act as Cancel.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "reports/SortOptions.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

namespace reports {

class frmOptSrt : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptSrt(SortOptionsDialog& dialog, QWidget* parent = nullptr);
  ~frmOptSrt() override;

  static void ShowModal(SortOptionsDialog& dialog);

  QRadioButton* optNat() const { return optNat_; }
  QRadioButton* OptPts() const { return optPts_; }
  QRadioButton* OptBib() const { return optBib_; }
  QCheckBox* chkSort(int box) const { return keys_[static_cast<size_t>(box)]; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  SortOptionsDialog& dialog_;
  QFrame* frame1_;
  QRadioButton* optNat_;
  QRadioButton* optPts_;
  QRadioButton* optBib_;
  QFrame* frame2_;
  std::array<QCheckBox*, 5> keys_{};
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace reports
