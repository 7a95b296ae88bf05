#pragma once
// The classic look's the report menu: the competitor list, the special reports, the start lists,
// the results, the ski cross ladder and the reprints.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuRpt : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuRpt(QWidget* parent);
};

// The window's design: its buttons and items, the commands they run, places in twips.
FrameLayout MenuRptLayout();

}  // namespace menus
