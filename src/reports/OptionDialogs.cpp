/*
 * Reads the index out of control names and runs an option dialog to its end, by script in the
 * self-test and through the dialog host otherwise.
 */
#include "reports/OptionDialogs.h"

#include <sstream>

#include "common/DialogScript.h"

namespace reports {

int ControlIndex(const std::string& control, const std::string& name) {
  const size_t n = name.size();
  // The shortest match adds a bracket, one digit and a bracket to the name. For "ChkRpt(3)" n is 6
  // and the digits are the one character at 7.
  if (control.size() < n + 3 || control.compare(0, n, name) != 0 || control[n] != '(' ||
      control.back() != ')')
    return -1;
  const std::string digits = control.substr(n + 1, control.size() - n - 2);
  // Three digits at most keep the index within 999.
  if (digits.empty() || digits.size() > 3) return -1;
  int index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    index = index * 10 + (c - '0');
  }
  return index;
}

void ShowOptionDialog(common::ControlDialog& dialog) {
  if (selftest::SelfTestMode) {
    std::string answer;
    if (selftest::GetScriptedAnswer(dialog.FormName(), answer)) {
      std::istringstream clicks(answer);
      // Clicks left over once the dialog has closed are not carried out.
      for (std::string control; dialog.IsOpen() && clicks >> control;) dialog.Click(control);
    } else {
      selftest::RecordDialog(dialog.FormName());
    }
    if (dialog.IsOpen()) dialog.Cancel();
    return;
  }
  if (common::DialogHost* host = common::GetDialogHost()) host->ShowDialog(dialog);
  if (dialog.IsOpen()) dialog.Cancel();
}

}  // namespace reports
