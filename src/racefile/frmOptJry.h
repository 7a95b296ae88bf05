#pragma once
// The jury options window: a TD candidate line on the jury screen, and elevations and
// lengths typed in feet. Shown modally by the jury command before the jury screen.
#include <QDialog>

#include "common/DialogScaling.h"

class QCheckBox;
class QPushButton;

namespace racefile {

class frmOptJry : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptJry(QWidget* parent = nullptr);
  ~frmOptJry() override;

  // Shows the window modally over the main window; the options are set when it closes.
  static void ShowModal();

  QCheckBox* chkTD() const { return chkTD_; }
  QCheckBox* chkMeas() const { return chkMeas_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Okay closes it

 private:
  QCheckBox* chkTD_;
  QCheckBox* chkMeas_;
  QPushButton* command1_;
  common::LayoutTable layout_;
};

}  // namespace racefile
