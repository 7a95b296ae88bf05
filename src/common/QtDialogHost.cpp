/*
 * Answers the program's dialog requests with Qt windows. Message, input, query and list boxes
 * return the operator's answer to the caller, while the progress and flash windows stay open
 * between calls and are held in QPointers, which turn null if Qt deletes a window along with its
 * parent. Control dialogs go through a table of show functions, filled by AddDialogWindow and
 * looked up by form name in ShowDialog. Install has to run before requests reach this host through
 * GetDialogHost.
 */
#include "common/QtDialogHost.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <map>
#include <utility>

#include "common/DialogScript.h"
#include "common/QtDialogScaling.h"
#include "common/QtLanguage.h"
#include "common/StringTable.h"
#include "common/frmFlashMsg.h"
#include "common/frmProgress.h"
#include "common/frmQueryBox.h"
#include "common/frmQueryList.h"
#include "platform/QtText.h"
#include "platform/Sound.h"

namespace common {
namespace {

QString Q(const std::string& s) { return platform::ToQString(s); }

// MainWindow also finds a hidden main window, so visibility is checked first; without a visible
// one the dialogs get no parent.
QWidget* Owner() { return IsFormVisible("frmMain") ? MainWindow() : nullptr; }

std::map<std::string, std::function<void(ControlDialog&)>>& DialogWindows() {
  static std::map<std::string, std::function<void(ControlDialog&)>> windows;
  return windows;
}

}  // namespace

QtDialogHost::QtDialogHost() = default;

QtDialogHost::~QtDialogHost() {
  if (progress_) delete progress_.data();
  if (flash_) delete flash_.data();
  if (installed_) {
    if (GetDialogHost() == this) SetDialogHost(nullptr);
    platform::SetBeepHandler(nullptr);
  }
}

void QtDialogHost::Install() {
  SetDialogHost(this);
  platform::SetBeepHandler([] { QApplication::beep(); });
  installed_ = true;
}

// Three fields are packed into buttons: bits 4 to 6 pick the icon, bits 0 to 2 the set of buttons,
// bits 8 and 9 the default. The choices list keeps each button with its result code, in the order
// by which the default is counted.
int QtDialogHost::MessageBox(const std::string& prompt, int buttons, const std::string& title) {
  using namespace selftest;
  QMessageBox box(Owner());
  box.setWindowTitle(Q(title.empty() ? std::string(kProgramTitle) : title));
  // Without this Qt guesses the format, and a prompt that looks like HTML would be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(prompt));
  switch (buttons & 0x70) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (buttons & 7) {
    // clang-format off
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
      choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY},
                 {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO},
                 {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL:
      choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
      // clang-format on
  }
  QMessageBox::StandardButtons set;
  for (const auto& c : choices) set |= c.button;
  box.setStandardButtons(set);
  // 0x100 gives index 1, the second choice; an index past the end leaves the default to Qt.
  const size_t defaultButton = static_cast<size_t>((buttons >> 8) & 3);
  if (defaultButton < choices.size()) box.setDefaultButton(choices[defaultButton].button);
  QMessageBox::StandardButton pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& c : choices)
    if (c.button == pressed) return c.result;
  // Closed without a button: the cancel answer where there is one.
  for (const auto& c : choices)
    if (c.result == IDCANCEL) return IDCANCEL;
  // With no cancel answer the last choice stands: IDOK for a lone OK button, IDNO for Yes and No.
  return choices.back().result;
}

std::string QtDialogHost::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
  bool ok = false;
  FollowQtLanguage();
  QString text =
      QInputDialog::getText(Owner(), Q(title.empty() ? std::string(kProgramTitle) : title),
                            Q(prompt), QLineEdit::Normal, Q(defaultText), &ok);
  // Cancel and an empty entry both come back as an empty string, so the caller cannot tell them
  // apart.
  return ok ? platform::FromQString(text) : std::string();
}

int QtDialogHost::QueryBox(const QueryBoxView& view, std::string* typed) {
  return frmQueryBox::Ask(view, typed);
}

std::string QtDialogHost::QueryList(const std::string& prompt,
                                    const std::vector<std::string>& choices, int defaultIndex) {
  return frmQueryList::Ask(prompt, choices, defaultIndex);
}

void QtDialogHost::AddDialogWindow(const std::string& formName,
                                   std::function<void(ControlDialog&)> show) {
  DialogWindows()[formName] = std::move(show);
}

void QtDialogHost::ShowDialog(ControlDialog& dialog) {
  const auto window = DialogWindows().find(dialog.FormName());
  if (window == DialogWindows().end()) {
    dialog.Cancel();
    return;
  }
  // The show function has to keep running until the dialog is over, since one still open on return
  // is cancelled.
  window->second(dialog);
  if (dialog.IsOpen()) dialog.Cancel();  // closed by other means than its buttons
}

void QtDialogHost::ShowProgress(const ProgressView& view) {
  if (!progress_) progress_ = new frmProgress(Owner());
  progress_->Set(view);
  progress_->ShowDrawn();
}

void QtDialogHost::SetProgressValue(int value) {
  if (!progress_) return;
  progress_->SetValue(value);
}

void QtDialogHost::CloseProgress() {
  if (!progress_) return;
  // The QPointer turns null here, so later SetProgressValue calls do nothing and the next
  // ShowProgress builds a new window.
  delete progress_.data();
  // What the window covered is repainted before the pause that follows it.
  DrawWindowsNow();
}

void QtDialogHost::ShowFlash(const FlashView& view) {
  CloseFlash();
  // This owner is only the window the message is placed on; the Qt parent is Owner(). A name that
  // matches no visible window falls back to the main window.
  QWidget* owner = nullptr;
  if (!view.ownerName.empty()) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == Q(view.ownerName) && w->isVisible()) owner = w;
  }
  if (!owner) owner = MainWindow();
  flash_ = new frmFlashMsg(view, Owner());
  if (owner && owner->isVisible()) flash_->PlaceOnOwner(owner, view.top);
  flash_->show();
  // repaint draws at once instead of waiting for the event loop.
  flash_->repaint();
  flash_->raise();
  flash_->repaint();
}

void QtDialogHost::CloseFlash() {
  if (flash_) delete flash_.data();
}

}  // namespace common
