#pragma once
// The classic look's the calculation menu: a two-run or one-run calculation, and the ski cross
// points calculation, shown only in ski cross races.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuClc : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuClc(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuClcLayout();

}  // namespace menus
