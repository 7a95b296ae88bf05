#pragma once
// What the report and sort option dialogs share: the state of one of their controls, the
// index in a control name such as "ChkRpt(3)", and the one way they are shown. Each dialog
// keeps its rules in the logic as a common::ControlDialog; its window only mirrors the
// controls and hands on the clicks.
// Used by the report column, sort, sort order and draw-card dialogs. The Qt host opens the window
// added for the dialog's form name (QtDialogHost::AddDialogWindow, done by
// reports::InstallOptionDialogs); the scripted host clicks the controls a test gives
// (Answer("frmOptRpt", "ChkRpt(3) cmdOkay")). A dialog left open is cancelled.
#include <string>

#include "common/DialogHost.h"

namespace reports {

// A check box, option button, button or label of an option dialog.
struct OptionControl {
  std::string caption;
  bool visible = true;
  bool enabled = true;
  bool value = false;  // checked, or selected
};

// The index of a control name "name(i)", or -1 when the control is not of that name.
int ControlIndex(const std::string& control, const std::string& name);

// Shows the dialog modally until it closes. The self-test answers it from its script (the
// controls to click, found by the form name) and logs and cancels any other; otherwise the
// dialog host shows it (a program without host cancels it).
void ShowOptionDialog(common::ControlDialog& dialog);

}  // namespace reports
