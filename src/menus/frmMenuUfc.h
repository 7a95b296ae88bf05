#pragma once
// The classic look's the unofficial results menu: the results of a two-run or a one-run race
// without race points.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuUfc : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuUfc(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuUfcLayout();

}  // namespace menus
