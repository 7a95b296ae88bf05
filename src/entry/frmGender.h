#pragma once
// The gender window: asks the gender of the racers of a list (or a race) that does not
// give it, naming the list's file. Shown modally; the answer is "1" Male, "2" Female and
// "0" Abort, which closing the window by its frame also gives.
#include <QDialog>
#include <string>

#include "common/DialogScaling.h"

class QLabel;
class QPushButton;

namespace entry {

class frmGender : public QDialog {
  Q_OBJECT
 public:
  explicit frmGender(QWidget* parent = nullptr);
  ~frmGender() override;

  // Shows the window modally over the main window and returns its answer.
  static std::string ShowModal();
  // Makes AskRacerGender show this window.
  static void Install();

  const std::string& Answer() const { return answer_; }
  QLabel* Label1() const { return label1_; }
  QPushButton* cmdMale() const { return cmdMale_; }
  QPushButton* cmdFemale() const { return cmdFemale_; }
  QPushButton* cmdAbort() const { return cmdAbort_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string answer_ = "0";
  QLabel* label1_;
  QPushButton* cmdMale_;
  QPushButton* cmdFemale_;
  QPushButton* cmdAbort_;
  common::LayoutTable layout_;
};

}  // namespace entry
