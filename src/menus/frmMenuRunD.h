#pragma once
// The classic look's the typed input of a downhill or super-G race's training and official times.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuRunD : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuRunD(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuRunDLayout();

}  // namespace menus
