#pragma once
// The draw menu of the classic look: the automatic draw, the manual input of bibs and
// start positions, late entries and the change of start positions.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuDrw : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuDrw(QWidget* parent);
};

}  // namespace menus
