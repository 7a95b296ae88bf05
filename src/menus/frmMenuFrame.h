#pragma once
// The window every classic sub-menu is: grey, a title label at the top centre, a column of
// command buttons each running an item of the window's own menu, the Exit button, and a
// menu bar of File (Open race, Quit), Main menu (Return to), on second-level windows the
// parent's menu (Return to), and the window's own menu ending with Exit. F5 on the first
// button opens the racer viewer. The rows of a FrameLayout make one of the fifteen windows.
// The window's caption follows the form state's control "Caption" once logic sets it.
#include <functional>
#include <vector>

#include "menus/MenuFrame.h"
#include "menus/frmMenuBase.h"

class QMenu;

namespace menus {

struct FrameButton {
  const char* button;   // Command2 ...
  const char* item;     // its item of the window's own menu
  int text;             // caption's text number
  int top;              // twips; left 4000, 4000 by 500
  CommandRoutine run;   // the command routine both looks run
  bool needsEntryForm;  // the command ends on the entry form
};

struct FrameLayout {
  MenuForm form;
  int ownMenuText;      // the window's own menu (1026 "&Race Header Menu" ...)
  const char* ownMenu;  // its name (mnuHdr ...)
  std::vector<FrameButton> buttons;
  int exitTop = 6550;                 // Command8
  bool warning = false;               // lblWarn, text 1055
  void (*ownMenuOpened)() = nullptr;  // runs when the window's own menu opens
  // Runs with the button's name when a button (not its item) is clicked, before its command.
  void (*buttonClicked)(const std::string& button) = nullptr;
};

class frmMenuFrame : public frmMenuBase {
  Q_OBJECT
 public:
  frmMenuFrame(const FrameLayout& layout, QWidget* parent);

  void Refresh() override;
  QWidget* FirstControl() const override;

  QPushButton* Button(const char* name) const;
  QAction* Item(const char* name) const;
  QMenu* OwnMenu() const { return ownMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run(const FrameButton& row);

  FrameLayout layout_;
  const SubMenuInfo* info_;
  QMenu* mainMenu_ = nullptr;
  QAction* mainReturn_ = nullptr;
  QMenu* subMenu_ = nullptr;
  QAction* subReturn_ = nullptr;
  QMenu* ownMenu_ = nullptr;
};

}  // namespace menus
