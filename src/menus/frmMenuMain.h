#pragma once
// The main menu of the classic look: the seven work areas of a race as large buttons and
// as items of its Main menu, Exit, and the File menu of race-level commands (open, create,
// race options, change of look, quit), Preferences and the league version. An area whose
// menu window is not installed (tests) is offered disabled.
#include <array>

#include "menus/MainMenu.h"
#include "menus/frmMenuBase.h"

namespace menus {

class frmMenuMain : public frmMenuBase {
  Q_OBJECT
 public:
  explicit frmMenuMain(QWidget* parent);

  void Refresh() override;
  QWidget* FirstControl() const override;

  QPushButton* Button(int row) const { return buttons_[static_cast<size_t>(row - 1)]; }  // 1..8
  QAction* Item(int row) const { return items_[static_cast<size_t>(row - 1)]; }
  QAction* Action(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QPushButton*, 8> buttons_{};
  std::array<QAction*, 8> items_{};
  QAction* iniVer_ = nullptr;
};

}  // namespace menus
