#pragma once
// The classic look's the official results menu: the results of a two-run or a one-run race.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuOfc : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuOfc(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuOfcLayout();

}  // namespace menus
