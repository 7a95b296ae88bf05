#pragma once
// The classic look's the special reports menu: labels, cards, the results-board listing and the
// start-minus-finish ranking.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuSpc : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuSpc(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuSpcLayout();

}  // namespace menus
