#pragma once
// The FIS category window of the international XML results file: a frame of eight options
// laid out left to right, Okay and Cancel, as FisCategoryDialog holds them. Modal, without
// close box (Escape and a window close act as Cancel); fitted to the main window when it is shown.
// FisCategoryDialog is a common::ControlDialog; output::InstallOutputDialogs registers this window
// for it.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogScaling.h"
#include "output/XmlResults.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace output {

class frmOptFIS : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptFIS(FisCategoryDialog& dialog, QWidget* parent = nullptr);
  ~frmOptFIS() override;

  static void ShowModal(FisCategoryDialog& dialog);

  QGroupBox* frmDisc1() const { return frame_; }
  QRadioButton* OptDisc(int index) const { return options_[static_cast<size_t>(index)]; }
  QPushButton* Command1() const { return okay_; }
  QPushButton* Command2() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Escape and a window close act as Cancel

 private:
  void Press(const std::string& control);
  void Refresh();

  FisCategoryDialog& dialog_;
  QGroupBox* frame_;
  std::array<QRadioButton*, 9> options_{};  // 1..8
  QPushButton* okay_;
  QPushButton* cancel_;
  common::LayoutTable layout_;
};

// Registers the output windows with the program's dialog host (once the main window exists).
void InstallOutputDialogs();

}  // namespace output
