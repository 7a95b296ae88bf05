#pragma once
// The series options window: the series points system of a series race and, for the
// Canadian Alpine Points System, the province. Shown modally by the points-list import,
// the header entry and the series points calculation; it closes only through Okay with a
// valid choice.
#include <QDialog>
#include <array>

#include "common/DialogScaling.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace points {

class frmOptions : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptions(QWidget* parent = nullptr);
  ~frmOptions() override;

  // Shows the window modally over the main window.
  static void ShowModal();
  // Makes ShowSeriesOptions show this window.
  static void Install();

  QGroupBox* Frame1() const { return frame_; }
  QRadioButton* SrsType(int index) const { return srsType_[index - 1]; }  // 1..3
  QRadioButton* SrsProv(int index) const { return srsProv_[index - 1]; }  // 1..12
  QPushButton* Command1() const { return command1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Okay closes it

 private:
  void SetProvinces(bool enabled);

  QGroupBox* frame_;
  QWidget* panel_;
  std::array<QRadioButton*, 3> srsType_{};
  std::array<QRadioButton*, 12> srsProv_{};
  QPushButton* command1_;
  common::LayoutTable layout_;
};

}  // namespace points
