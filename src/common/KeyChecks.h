#pragma once
// Keystroke checks of the entry fields. A field's type code, width and decimals decide
// which keys a text box takes: letters upper-cased, digits only, numbers with a limited
// integer part and fraction, times with their colons and limits of 59. The checks are pure:
// they take the box's text and caret and the key, and tell what the box must do, what to
// sound and what to show; the window layer (QtKeyFilter) applies that to a real box.
#include <string>

namespace common {

// Insert (0) or overtype (1) mode of every text box; the Insert key flips it.
extern int OvertypeOn;

// Key codes as the checks know them: characters of a key press, and key-down codes.
enum KeyCode {
  // clang-format off
  kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyEscape = 27, kKeyCtrlBackspace = 127,
  kKeyInsert = 45, kKeyDelete = 46,
  // clang-format on
};

// The field layout a type code stands for.
struct FieldFormat {
  int kind = 0;        // 0..5, 6 (minutes:seconds), 7 (hours:minutes:seconds), 8 (clock)
  int timeDigits = 0;  // n of 6.n and 7.n
  int colons = 0;      // colons the format has: 1 for kind 6, 2 for kind 7
  int capacity = 0;    // places before the point
  int decimals = 0;
  std::string mask;  // as message 1133 shows it: '####.##', 'M:SS.##', 'HH:MM'
  bool IsNumber() const { return kind == 3 || kind == 5 || kind >= 6; }
  bool IsTime() const { return kind == 6 || kind == 7; }
};
FieldFormat DeriveFieldFormat(float typeCode, int width, int decimals);

// What a check decided. The box's own action for a key that passes (inserting a character,
// Backspace, Delete) is not done here; ApplyKeyPress and ApplyKeyDown do it for tests.
struct KeyCheckResult {
  int key = 0;               // the key after the check; 0 cancels it
  bool textWritten = false;  // the check wrote the box's text itself
  std::string text;          // the box's text after the check
  int selStart = 0;          // the caret after the check (moves over separators, overtype)
  int beeps = 0;             // 2 for a refused key
  std::string formatMask;    // not empty: show text 1133 and this mask
  int moveCode = 0;          // 1 Enter accepted, 2 Escape
  int caretWidth = 0;        // > 0: the caret is re-created this wide and caretHeight high
  int caretHeight = 0;
  int overtype = 0;  // OvertypeOn after the check
};

// Key press: keyChar is the character (cp1252 byte) or one of the control codes above.
KeyCheckResult ValidateFieldKey(const std::string& text, int selStart, int keyChar, float typeCode,
                                int width, int decimals, int overtype, int caretHeight = 14,
                                int caretInsertWidth = 1, int caretOvertypeWidth = 7);

// Key down: guards Delete at the point and flips insert/overtype on Insert when the
// window does not preview keys itself.
KeyCheckResult ValidateDecimalKey(const std::string& text, int selStart, int keyCode, int shift,
                                  float typeCode, int width, int decimals, int overtype,
                                  bool keyPreview = false, int caretHeight = 14,
                                  int caretInsertWidth = 1, int caretOvertypeWidth = 7);

// Key down of the few boxes that only keep Delete off the point.
KeyCheckResult BlockPointDelete(const std::string& text, int selStart, int keyCode, int shift,
                                float typeCode);

// True when the part, with the character put in at the position (1 = before the first
// character; insert or overwrite), reads as a number above the maximum. Shows message 1133
// with the mask when it does.
bool WouldExceedMax(const std::string& part, double maximum, char c, int position, bool insert,
                    const std::string& mask);

// Sounds the beeps and shows the format message a check asked for.
void SoundAndShow(const KeyCheckResult& result);

// The box's own action after a check, on a box without selection: a passing printable key
// is inserted at the caret, Backspace deletes before it, Delete after it.
void ApplyKeyPress(const KeyCheckResult& result, std::string& text, int& selStart);
void ApplyKeyDown(const KeyCheckResult& result, std::string& text, int& selStart);

}  // namespace common
