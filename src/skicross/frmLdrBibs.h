#pragma once
// The ladder bibs window: the ladder bib of each ladder place in four columns of eight,
// with buttons that keep the ranked racers' bibs, number the places 1 to N or from a first
// bib upwards, or let every bib be typed, then Save or Cancel. Its rules are the
// LadderBibsModel's; the window shows the boxes and hands on typing and clicks.
#include <QDialog>
#include <array>

#include "common/DialogScaling.h"
#include "skicross/LadderBibsModel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace skicross {

class frmLdrBibs : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kPlaces = 32;

  explicit frmLdrBibs(QWidget* parent = nullptr);
  ~frmLdrBibs() override;

  // Shows the window modally over the main window; its results are LadderBibsSaved and
  // LadderBibs.
  static void ShowModal();
  // Makes the rank store show this window.
  static void Install();

  QLineEdit* bibFld(int place) const { return boxes_[static_cast<size_t>(place)]; }
  QLabel* lblRank(int place) const { return ranks_[static_cast<size_t>(place)]; }
  QPushButton* setBibs(int index) const { return buttons_[static_cast<size_t>(index)]; }
  QLabel* lblHeader() const { return header_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // No control box: only Save and Cancel close the window.
  void reject() override {}

 private:
  void Clicked(int index);
  void ShowModel();

  LadderBibsModel model_;
  QLabel* header_;
  std::array<QLineEdit*, kPlaces + 1> boxes_{};
  std::array<QLabel*, kPlaces + 1> ranks_{};
  std::array<QPushButton*, 6> buttons_{};
  bool showing_ = false;  // the model's texts are being put into the boxes
  common::LayoutTable layout_;
};

}  // namespace skicross
