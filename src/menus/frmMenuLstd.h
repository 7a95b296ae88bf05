#pragma once
// The classic look's the start lists of a downhill or super-G race: the training start list and the
// race start list.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuLstd : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuLstd(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuLstdLayout();

}  // namespace menus
