#pragma once
// The classic look's the run times menu: times loaded from the timing program or a described file,
// typed in, or the ski cross ladder results.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuTms : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuTms(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuTmsLayout();

}  // namespace menus
