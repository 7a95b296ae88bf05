#pragma once
// The description of a comma-separated run-time file: in which column of its lines the
// bib, the run time and the run status stand. Its answers go to results::FieldBib,
// FieldTime and FieldStat, its Cancel to results::DialogCancelled (results/CsvLoad.h).
#include <QDialog>
#include <array>

#include "common/DialogScaling.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace results {

class frmCSVDesc : public QDialog {
  Q_OBJECT
 public:
  explicit frmCSVDesc(QWidget* parent = nullptr);
  ~frmCSVDesc() override;

  // Shows the window modally over the main window.
  static void ShowModal();
  // Makes ShowCsvDescription show this window.
  static void Install();

  QLabel* lblWarn() const { return warn_; }
  QLabel* lblDesc(int index) const { return desc_[static_cast<size_t>(index)]; }   // 0..5
  QLineEdit* txtAns(int index) const { return ans_[static_cast<size_t>(index)]; }  // 0..2
  QPushButton* cmdOkay() const { return okay_; }
  QPushButton* cmdCancel() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape acts as Cancel

 private:
  void Okay();

  QLabel* warn_;
  std::array<QLabel*, 6> desc_{};
  std::array<QLineEdit*, 3> ans_{};
  QPushButton* okay_;
  QPushButton* cancel_;
  common::LayoutTable layout_;
};

}  // namespace results
