#pragma once
// The seed-points window: one box per discipline (and the ski cross seed rank) for the
// racer on the entry form, so that the race's seed points follow a change of discipline.
// Enter formats a box and moves on; Exit checks the values, stores them in the racer's
// fields and closes. A tick turns the window off for the rest of the entry session.
#include <QDialog>
#include <array>

#include "common/DialogScaling.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace racers {

class frmPointsEntry : public QDialog {
  Q_OBJECT
 public:
  explicit frmPointsEntry(QWidget* parent = nullptr);
  ~frmPointsEntry() override;

  // Shows the window modally for the racer of the field values (nothing when the window
  // is turned off).
  static void ShowModal();

  QLineEdit* Box(int box) const { return boxes_[static_cast<size_t>(box)]; }
  QLabel* Label(int box) const { return labels_[static_cast<size_t>(box)]; }
  QCheckBox* Check1() const { return check1_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override {}

 private:
  void ExitClicked();
  void MoveFrom(int box);
  bool fisRace_ = false;
  std::array<QLineEdit*, 9> boxes_{};
  std::array<QLabel*, 9> labels_{};
  QCheckBox* check1_ = nullptr;
  QLabel* label1_ = nullptr;
  QPushButton* command1_ = nullptr;
  common::LayoutTable layout_;
};

}  // namespace racers
