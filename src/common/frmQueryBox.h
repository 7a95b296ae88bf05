#pragma once
// The query box: a prompt with up to four buttons and a cancel button, optionally a masked
// input field. It shows what the logic worked out (QueryBoxView) and returns the button.
// The row of buttons stays as designed (numbered from the right, Cancel last); when a caption would
// be cut (French, the box's fixed font) every button of the row widens to the widest caption, the
// box growing to the left.
#include <QDialog>
#include <array>
#include <string>

#include "common/DialogHost.h"
#include "common/DialogScaling.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

class FieldKeyFilter;

class frmQueryBox : public QDialog {
  Q_OBJECT
 public:
  explicit frmQueryBox(const QueryBoxView& view, QWidget* parent = nullptr);
  ~frmQueryBox() override;

  // Shows the box modally: the button pressed (1..4) or 0 for the cancel button; typed
  // receives the input field's text whichever button closed it.
  static int Ask(const QueryBoxView& view, std::string* typed);

  int Pressed() const { return pressed_; }
  std::string Typed() const;

  QLabel* PromptLabel() const { return prompt_; }
  QLineEdit* InputField() const { return input_; }
  QPushButton* NumberedButton(int i) const { return buttons_[static_cast<size_t>(i - 1)]; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void Activate();
  void WidenButtonRow();
  void Press(int number);

  QueryBoxView view_;
  QLabel* prompt_;
  QLineEdit* input_;
  std::array<QPushButton*, 4> buttons_{};
  QPushButton* cancel_;
  std::array<QLabel*, 3> icons_{};
  FieldKeyFilter* keys_ = nullptr;
  LayoutTable layout_;
  int pressed_ = 0;
  bool activated_ = false;
  bool closing_ = false;
};

}  // namespace common
