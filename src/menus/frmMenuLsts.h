#pragma once
// The classic look's the run-1 and run-2 start lists of a downhill or super-G race run in two runs.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuLsts : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuLsts(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuLstsLayout();

}  // namespace menus
