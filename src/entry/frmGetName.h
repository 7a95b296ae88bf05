#pragma once
// The name dialog: a racer's last name and first names typed in two boxes, or, while racers
// come from a points list, the choice between typing and the points-list picker. The rules
// are entry/NameDialog's; the window shows and collects.
#include <QDialog>

#include "common/DialogScaling.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace entry {

class frmGetName : public QDialog {
  Q_OBJECT
 public:
  explicit frmGetName(QWidget* parent = nullptr);
  ~frmGetName() override;

  // Shows the dialog modally over the main window.
  static void ShowModal();

  QLineEdit* TxtLastName() const { return txtLastName_; }
  QLineEdit* TxtFrstName() const { return txtFrstName_; }
  QPushButton* CmdEnterName() const { return cmdEnterName_; }
  QPushButton* CmdPickList() const { return cmdPickList_; }
  QPushButton* CmdViewRacers() const { return cmdViewRacers_; }
  QPushButton* CmdChoice() const { return cmdChoice_; }
  QPushButton* CmdNext() const { return cmdNext_; }
  QPushButton* CmdCancel() const { return cmdCancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  void ShowNameBoxes(bool shown);
  void PickList();
  void ViewRacers();
  QPushButton* cmdEnterName_;
  QPushButton* cmdPickList_;
  QLineEdit* txtLastName_;
  QLabel* lblLastName_;
  QLineEdit* txtFrstName_;
  QLabel* lblFrstName_;
  QPushButton* cmdViewRacers_;
  QPushButton* cmdChoice_;
  QPushButton* cmdNext_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace entry
