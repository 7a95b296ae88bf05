#pragma once
// The dialog host of the program: the real query box, query list, message and input
// boxes, progress window and flash message. The program installs one at start-up.
#include <QPointer>
#include <functional>
#include <string>

#include "common/DialogHost.h"
#include "common/frmFlashMsg.h"
#include "common/frmProgress.h"

namespace common {

class QtDialogHost : public DialogHost {
 public:
  QtDialogHost();
  ~QtDialogHost() override;

  // Becomes the dialog host and gives the platform its beep; the destructor undoes both.
  void Install();

  int MessageBox(const std::string& prompt, int buttons, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  int QueryBox(const QueryBoxView& view, std::string* typed) override;
  std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                        int defaultIndex) override;
  void ShowDialog(ControlDialog& dialog) override;
  void ShowProgress(const ProgressView& view) override;
  void SetProgressValue(int value) override;
  void CloseProgress() override;
  void ShowFlash(const FlashView& view) override;
  void CloseFlash() override;

  // The window that shows the control dialogs of a form name (each subsystem adds its
  // own windows, since this host cannot include them).
  static void AddDialogWindow(const std::string& formName,
                              std::function<void(ControlDialog&)> show);

  frmProgress* ProgressWindow() const { return progress_; }
  frmFlashMsg* FlashWindow() const { return flash_; }

 private:
  QPointer<frmProgress> progress_;
  QPointer<frmFlashMsg> flash_;
  bool installed_ = false;
};

}  // namespace common
