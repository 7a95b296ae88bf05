#pragma once
// The query list: a prompt and a drop-down list to pick one text from, Okay and Cancel.
#include <QDialog>
#include <string>
#include <vector>

#include "common/DialogScaling.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace common {

class frmQueryList : public QDialog {
  Q_OBJECT
 public:
  // choices[1..] are offered; defaultIndex selects that entry (0 or less: none).
  frmQueryList(const std::string& prompt, const std::vector<std::string>& choices, int defaultIndex,
               QWidget* parent = nullptr);
  ~frmQueryList() override;

  // The picked text after Okay (" " for a blank pick), empty after Cancel.
  static std::string Ask(const std::string& prompt, const std::vector<std::string>& choices,
                         int defaultIndex);

  std::string Choice;

  QComboBox* Choices() const { return choices_; }
  QPushButton* OkayButton() const { return okay_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* PromptLabel() const { return prompt_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}

 private:
  QLabel* prompt_;
  QComboBox* choices_;
  QPushButton* okay_;
  QPushButton* cancel_;
  LayoutTable layout_;
  bool activated_ = false;
  bool movedUp_ = false;
};

}  // namespace common
