#pragma once
// The entries menu of the classic look: add racers, update the racers' points, change a
// racer's name, edit a racer's data, delete a racer.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuEnt : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuEnt(QWidget* parent);
};

}  // namespace menus
