#pragma once
// The second-run start order window: three options (normal order, the run-1 order kept,
// the run-1 order inverted), OK and Cancel, as the order logic (Run2OrderDialog) holds
// them. Modal, without close box (Escape and a window close act as Cancel); fitted to the main
// window when it is shown.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "startorder/Run2Order.h"

class QPushButton;
class QRadioButton;

namespace startorder {

class frmOptR2Ord : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptR2Ord(Run2OrderDialog& dialog, QWidget* parent = nullptr);
  ~frmOptR2Ord() override;

  static void ShowModal(Run2OrderDialog& dialog);

  QRadioButton* optOrder(int index) const { return options_[static_cast<size_t>(index)]; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  Run2OrderDialog& dialog_;
  std::array<QRadioButton*, 3> options_{};
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

// Registers the window with the program's dialog host (once the main window exists).
void InstallStartListDialogs();

}  // namespace startorder
