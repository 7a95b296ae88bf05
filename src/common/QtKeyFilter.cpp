#include "common/QtKeyFilter.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

#include "common/Errors.h"
#include "common/KeyChecks.h"
#include "common/QtDialogScaling.h"
#include "common/StringTable.h"
#include "platform/QtText.h"

namespace common {
namespace {

constexpr int kNotInCodePage = -2;

int CaretPosition(const QLineEdit* box) {
  return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
}

// The character code of a key press as the checks know it; -1 for keys they leave alone.
int KeyCharacter(const QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Backspace: return ctrl ? kKeyCtrlBackspace : kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    default: break;
  }
  if (ctrl || (e->modifiers() & Qt::AltModifier)) return -1;
  QString text = e->text();
  if (text.size() > 1) return kNotInCodePage;  // outside the 16-bit range
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127) return -1;
  std::string byte = platform::FromQString(text);
  // A character Windows-1252 cannot hold never reaches the field.
  if (byte.size() != 1 || platform::ToQString(byte) != text) return kNotInCodePage;
  return static_cast<unsigned char>(byte[0]);
}

// A key held with Alt or Ctrl is a hot key or an edit key, never a character for the box: a
// hot key no window takes would otherwise type its letter (Qt lets Alt+letter and AltGr-like
// Ctrl+Alt+letter into a line edit).
bool TypesWithAltOrCtrl(const QKeyEvent* e) {
  if (!(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) return false;
  const QString text = e->text();
  return !text.isEmpty() && text[0].isPrint();
}

}  // namespace

FieldKeyFilter::FieldKeyFilter(QLineEdit* box, float typeCode, int width, int decimals,
                               DeleteCheck deleteCheck, int caretHeight, int caretInsertWidth,
                               int caretOvertypeWidth)
    : QObject(box),
      box_(box),
      typeCode_(typeCode),
      width_(width),
      decimals_(decimals),
      deleteCheck_(deleteCheck),
      caretHeight_(caretHeight),
      caretInsertWidth_(caretInsertWidth),
      caretOvertypeWidth_(caretOvertypeWidth) {
  box->installEventFilter(this);
}

void FieldKeyFilter::SetField(float typeCode, int width, int decimals) {
  typeCode_ = typeCode;
  width_ = width;
  decimals_ = decimals;
}

void FieldKeyFilter::ShowCaret() {
  ShowCustomCaret(box_, OvertypeOn == 1 ? caretOvertypeWidth_ : caretInsertWidth_, caretHeight_);
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return false;
  if (event->type() == QEvent::FocusIn) {
    ShowCaret();
    return false;
  }
  if (event->type() == QEvent::InputMethod) {
    // Text an input method composes (dead keys, compose sequences) takes the same checks as
    // typed keys, one character at a time; nothing half-composed is shown in the field.
    const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
    for (QChar c : committed) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      eventFilter(watched, &press);
    }
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    // Pasted text takes the checks of typed keys, one character at a time.
    const QString pasted = QGuiApplication::clipboard()->text();
    for (QChar c : pasted) {
      if (c == '\n' || c == '\r') break;
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      eventFilter(watched, &press);
    }
    return true;
  }
  if (TypesWithAltOrCtrl(key)) return true;
  const std::string text = platform::FromQString(box_->text());
  const int caret = CaretPosition(box_);

  // Key down: Delete and Insert.
  if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Insert) {
    const int code = key->key() == Qt::Key_Delete ? kKeyDelete : kKeyInsert;
    KeyCheckResult r =
        deleteCheck_ == DeleteCheck::BlockPointDelete
            ? BlockPointDelete(text, caret, code, 0, typeCode_)
            : ValidateDecimalKey(text, caret, code, 0, typeCode_, width_, decimals_, OvertypeOn,
                                 false, caretHeight_, caretInsertWidth_, caretOvertypeWidth_);
    OvertypeOn = r.overtype;
    if (r.caretWidth > 0) ShowCustomCaret(box_, r.caretWidth, r.caretHeight);
    SoundAndShow(r);
    if (code == kKeyInsert) return true;
    return r.key == 0;
  }

  const int ch = KeyCharacter(key);
  if (ch == kNotInCodePage) {
    Beep(2);
    return true;
  }
  if (ch < 0) return false;
  // A character typed over selected text replaces it: the check sees the text as it will be
  // once the selection is gone, so a full box takes a new value typed over it.
  std::string checked = text;
  const bool overSelection = ch >= 32 && box_->hasSelectedText();
  if (overSelection) {
    const QString kept = box_->text().remove(box_->selectionStart(), box_->selectedText().size());
    checked = platform::FromQString(kept);
  }
  KeyCheckResult r = ValidateFieldKey(checked, caret, ch, typeCode_, width_, decimals_, OvertypeOn,
                                      caretHeight_, caretInsertWidth_, caretOvertypeWidth_);
  if (overSelection && (r.textWritten || r.key != 0)) {
    box_->setText(platform::ToQString(checked));
    box_->setCursorPosition(caret);
  }
  if (r.textWritten) box_->setText(platform::ToQString(r.text));
  if (r.textWritten || r.selStart != caret) box_->setCursorPosition(r.selStart);
  if (r.caretWidth > 0) ShowCustomCaret(box_, r.caretWidth, r.caretHeight);
  SoundAndShow(r);
  if (r.key == 0 && r.beeps > 0 && ch >= 32) HintFormat();
  box_->setFocus();
  if (ch == kKeyEnter || ch == kKeyEscape) {
    if (r.moveCode != 0) emit moveRequested(r.moveCode);
    return true;
  }
  if (ch == kKeyTab) return false;
  if (r.key == 0) return true;
  if (r.key == kKeyBackspace) return false;  // the box deletes as usual
  if (r.key >= 32 && r.key != kKeyCtrlBackspace) {
    box_->insert(platform::ToQString(std::string(1, static_cast<char>(r.key))));
    return true;
  }
  return false;
}

void FieldKeyFilter::HintFormat() {
  // The refusal is two beeps, which a machine without sound never gives: a number field
  // also names the format it takes beside the box, without taking the keyboard.
  const FieldFormat f = DeriveFieldFormat(typeCode_, width_, decimals_);
  std::string mask = f.mask;
  if (f.kind == 4) mask = std::string(static_cast<size_t>(std::max(width_, 1)), '#');
  if (mask.empty() || !box_->isVisible()) return;
  const QString hint = platform::ToQString(GetResString(1133) + " " + mask);
  QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), hint, box_);
}

}  // namespace common
