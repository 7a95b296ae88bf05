#pragma once
// The classic look's the reprint menu: the race's report files shown again, each offered when its
// file exists.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuRePrt : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuRePrt(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuRePrtLayout();

}  // namespace menus
