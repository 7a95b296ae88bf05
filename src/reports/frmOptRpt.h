#pragma once
// The report options window: the ten column and filter boxes and OK and Cancel, as the
// report options logic (ReportOptionsDialog) holds them. Modal, without close box;
// Escape and a window close act as Cancel.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "reports/ReportOptions.h"

class QCheckBox;
class QPushButton;

namespace reports {

class frmOptRpt : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptRpt(ReportOptionsDialog& dialog, QWidget* parent = nullptr);
  ~frmOptRpt() override;

  // Shows the window modally over the main window until the dialog closes.
  static void ShowModal(ReportOptionsDialog& dialog);

  QCheckBox* ChkRpt(int box) const { return boxes_[static_cast<size_t>(box)]; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  ReportOptionsDialog& dialog_;
  std::array<QCheckBox*, 10> boxes_{};
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace reports
