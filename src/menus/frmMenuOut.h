#pragma once
// The classic look's the output menu: the race files copied for the timing program or as a backup,
// and the web, XML, comma-separated and ladder outputs.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuOut : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuOut(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuOutLayout();

}  // namespace menus
