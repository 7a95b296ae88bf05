#pragma once
// The draw-card points window: the first and second discipline options and OK and Cancel,
// as the draw-card logic (DrawCardDialog) holds them. Modal, without close box (Escape and a window
// close act as Cancel); its caption "Include Points" stays English.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "reports/DrawCardOption.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace reports {

class frmOptDrw : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptDrw(DrawCardDialog& dialog, QWidget* parent = nullptr);
  ~frmOptDrw() override;

  static void ShowModal(DrawCardDialog& dialog);

  // 1..6 first discipline, 10 no second discipline, 11..16 second discipline.
  QRadioButton* OptDisc(int option) const { return options_[static_cast<size_t>(option)]; }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  DrawCardDialog& dialog_;
  QLabel* label1_;
  QFrame* frame1_;
  QFrame* frame2_;
  QLabel* frameCaption1_;
  QLabel* frameCaption2_;
  std::array<QRadioButton*, 17> options_{};
  QPushButton* cmdOkay_;
  QPushButton* cmdCancel_;
  common::LayoutTable layout_;
};

}  // namespace reports
