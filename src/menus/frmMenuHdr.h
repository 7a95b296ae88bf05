#pragma once
// The race header menu of the classic look: race titles and parameters, jury and technical
// data, course setters and forerunners, weather, snow and factors; each command prepares
// its record type for the entry form.
#include "menus/frmMenuFrame.h"

namespace menus {

class frmMenuHdr : public frmMenuFrame {
  Q_OBJECT
 public:
  explicit frmMenuHdr(QWidget* parent);
};

}  // namespace menus
