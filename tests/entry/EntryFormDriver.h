#pragma once
// The entry form driven without a window, as frmEntry drives it: the focus sits on a box or
// a button, typing changes the focused box, Enter goes to the box's Enter routine, and every
// focus request of the model moves the focus (the box left runs its check, the box reached
// its preparation) until no request is left. Buttons are kFocusSave, kFocusExit and
// kFocusBlank.
#include <string>

#include "entry/EntryForm.h"
#include "entry/EntryFormState.h"
#include "entry/EntryLeave.h"
#include "entry/EntrySave.h"

namespace entrytest {

class EntryFormDriver {
 public:
  int focused = 0;  // box 1.., a button, 0 nothing

  // Follows the model's requests as the window does after each event.
  void Follow() {
    for (int guard = 0; guard < 50; ++guard) {
      if (entry::FocusRequest != 0) {
        const int target = entry::FocusRequest;
        entry::FocusRequest = 0;
        MoveTo(target);
        continue;
      }
      if (entry::EnterKeyRequest) {
        entry::EnterKeyRequest = false;
        if (IsBox(focused)) entry::BoxEnterKey(focused);
        continue;
      }
      return;
    }
  }

  void MoveTo(int target) {
    if (target == focused) return;
    const int from = focused;
    focused = target;
    if (IsBox(from)) entry::BoxLostFocus(from);
    if (target == entry::kFocusSave) entry::SaveButtonGotFocus();
    if (from == entry::kFocusSave) entry::SaveButtonLostFocus();
    if (IsBox(focused) && focused == target) entry::BoxGotFocus(target);
  }

  // Click into a box (the mouse sets FocusTarget first).
  void Click(int box) {
    entry::FocusTarget = static_cast<int16_t>(box);
    MoveTo(box);
    Follow();
  }
  void Type(const std::string& text) {
    if (IsBox(focused)) entry::BoxChanged(focused, text);
  }
  void Enter() {
    if (IsBox(focused)) entry::BoxEnterKey(focused);
    Follow();
  }
  void ShiftTab() {
    if (IsBox(focused)) entry::BoxShiftTab(focused);
    Follow();
  }
  void TypeAndEnter(const std::string& text) {
    Type(text);
    Enter();
  }
  // The Save button clicked: the focus goes to it first (the box left is checked).
  void ClickSave() {
    MoveTo(entry::kFocusSave);
    entry::SaveCommand(true);
    Follow();
  }
  void ClickExit() {
    entry::ButtonPressed = true;
    MoveTo(entry::kFocusExit);
    entry::ExitCommand();
    Follow();
  }

  static bool IsBox(int control) { return control >= 1 && control <= 48; }
};

}  // namespace entrytest
