#pragma once
// Who answers the operator's dialogs: the Qt windows in the program, scripted answers in
// tests. The logic decides what a dialog shows; the host only shows it and returns the
// operator's answer.
// Every question (QueryBox, QueryInput, QueryList, MsgBox, HandleError, ShowMsgNo) first honours
// the self-test's scripted mode (common/DialogScript), then asks the installed host: the program
// installs common/QtDialogHost, tests tests/support/ScriptedDialogs with the answers they need. So
// logic runs the same way in the program, in the self-test and in tests.
#include <array>
#include <string>
#include <vector>

namespace common {

enum class DialogIcon { None, Information, Question, Exclamation, Critical };

// What the query box shows, worked out by the logic before the window opens.
struct QueryBoxView {
  std::string title;  // window caption
  std::string prompt;
  DialogIcon icon = DialogIcon::None;
  std::array<std::string, 4> buttons;   // captions of Button(1..4)
  std::array<bool, 4> buttonVisible{};  // which of them are shown
  std::string cancelCaption;
  bool cancelVisible = true;
  int focus = 1;  // 1..4, or 0 for the cancel button
  // Masked input (QueryInput only).
  bool hasInput = false;
  std::string inputText;
  float format = 0;
  int maxLength = 0;
  int decimals = 0;
};

// The progress window: caption line and bar.
struct ProgressView {
  std::string caption;
  int minimum = 0;
  int maximum = 0;
  int value = 0;
};

// The flash message: its lines already cut, alignment "R", "C" or left, title, and where
// it stands (twips below its owner's top; the owner by window name, empty for the main
// window).
struct FlashView {
  std::vector<std::string> lines;
  std::string alignment;
  std::string title;
  int top = 1000;
  std::string ownerName;
};

// A modal dialog whose rules run in the logic (the report and sort option dialogs): it
// keeps the state of its controls, and the host shows them and hands on each click by the
// control's name ("ChkRpt(3)", "cmdOkay") until the dialog is closed.
class ControlDialog {
 public:
  virtual ~ControlDialog() = default;
  virtual std::string FormName() const = 0;
  // A click on a hidden, disabled or unknown control does nothing.
  virtual void Click(const std::string& control) = 0;
  virtual void Cancel() = 0;  // the dialog's Cancel button
  virtual bool IsOpen() const = 0;
};

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // The system message box: result IDOK 1 .. IDNO 7 by the buttons style.
  virtual int MessageBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  // The system input box: the typed text, empty on cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // The query box: the number of the button pressed (1..4), 0 for the cancel button.
  // For a masked input, *typed receives the field's text whichever button closed it.
  virtual int QueryBox(const QueryBoxView& view, std::string* typed) = 0;
  // The query list: the chosen entry, " " for a blank pick, empty on cancel.
  virtual std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                                int defaultIndex) = 0;

  // Shows a control dialog until it closes; a host without that window cancels it.
  virtual void ShowDialog(ControlDialog& dialog) { dialog.Cancel(); }

  // Modeless windows; they never wait for the operator. A host without windows shows
  // nothing.
  virtual void ShowProgress(const ProgressView& view) {}
  virtual void SetProgressValue(int value) {}
  virtual void CloseProgress() {}
  virtual void ShowFlash(const FlashView& view) {}
  virtual void CloseFlash() {}
};

// The installed host; nullptr until the program or a test installs one. Without a host,
// dialogs answer as if cancelled (OK for the message box).
DialogHost* GetDialogHost();
void SetDialogHost(DialogHost* host);

}  // namespace common
