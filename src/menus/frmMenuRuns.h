#pragma once
// The classic look's the typed input of run-1 and run-2 times.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuRuns : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuRuns(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuRunsLayout();

}  // namespace menus
