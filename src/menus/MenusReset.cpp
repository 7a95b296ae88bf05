/*
 * Forwards the reset to ResetMenus, which does the whole work.
 */
#include "menus/MenusReset.h"

#include "menus/MenuInstall.h"

namespace menus {

void ResetProgramState() { ResetMenus(); }

}  // namespace menus
