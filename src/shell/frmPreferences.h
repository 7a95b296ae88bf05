#pragma once
// The preferences window: field help on the entry screens, blank lines at the top of
// reports, and the language. Modal over the main window; Okay is the only way out. Its
// clicks run the Preferences logic.
#include <QDialog>
#include <memory>

#include "common/DialogScaling.h"
#include "shell/Preferences.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace shell {

class frmPreferences : public QDialog {
  Q_OBJECT
 public:
  explicit frmPreferences(QWidget* parent = nullptr);
  ~frmPreferences() override;

  // Shows the window modally over the main window.
  static void ShowModal();
  // Makes the Preferences commands show this window.
  static void Install();

  QRadioButton* EntryHelp(int i) const { return entryHelp_[i]; }    // 0 off, 1 on
  QRadioButton* BlankLines(int i) const { return blankLines_[i]; }  // 0 none, 1 three
  QRadioButton* TrivLang(int i) const { return trivLang_[i]; }      // 0, 1, 2
  QPushButton* Command1() const { return command1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only Okay closes it

 private:
  std::unique_ptr<Preferences> prefs_;
  QGroupBox* frame1_;
  QGroupBox* frame2_;
  QGroupBox* frame3_;
  QRadioButton* entryHelp_[2];
  QRadioButton* blankLines_[2];
  QRadioButton* trivLang_[3];
  QPushButton* command1_;
  common::LayoutTable layout_;
};

}  // namespace shell
