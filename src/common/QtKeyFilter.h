#pragma once
// Guards a text box keystroke by keystroke with the field checks: installed on a QLineEdit
// with the field's type code, width and decimals. Enter and Escape are reported through
// moveRequested (1 Enter accepted, 2 Escape) and go no further. A key held with Alt or Ctrl
// types nothing (it is the window's hot key or nothing), and text pasted by Ctrl+V or
// Shift+Insert meets the same checks as typed keys.
#include <QObject>

class QLineEdit;

namespace common {

class FieldKeyFilter : public QObject {
  Q_OBJECT
 public:
  enum class DeleteCheck { DecimalKey, BlockPointDelete };

  FieldKeyFilter(QLineEdit* box, float typeCode, int width, int decimals,
                 DeleteCheck deleteCheck = DeleteCheck::DecimalKey, int caretHeight = 14,
                 int caretInsertWidth = 1, int caretOvertypeWidth = 7);

  void SetField(float typeCode, int width, int decimals);
  // The caret of the current insert/overtype mode.
  void ShowCaret();

 signals:
  void moveRequested(int moveCode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HintFormat();

  QLineEdit* box_;
  float typeCode_;
  int width_;
  int decimals_;
  DeleteCheck deleteCheck_;
  int caretHeight_, caretInsertWidth_, caretOvertypeWidth_;
};

}  // namespace common
