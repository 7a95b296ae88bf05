/*
 * Passes a cancel request on through click(), so the button's own handlers run.
 */
#include "common/QtDialogCancel.h"

#include <QAbstractButton>

namespace common {

void ClickCancel(QAbstractButton* cancel) {
  if (cancel && !cancel->isHidden() && cancel->isEnabled()) cancel->click();
}

}  // namespace common
