#pragma once
// Escape and a window close (the title-bar X, Alt+F4 from the window manager) of a dialog
// with a Cancel button: both reach QDialog::reject, which hands them to that button.
class QAbstractButton;

namespace common {

// Clicks cancel as the operator would, when it is there to click (shown and enabled);
// otherwise nothing happens and the dialog stays open.
void ClickCancel(QAbstractButton* cancel);

}  // namespace common
