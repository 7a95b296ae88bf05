#include "menus/DrawCommands.h"

#include "startorder/DrawCommand.h"

namespace menus {

void MenuAssignStartPositions(shell::MenuForm form) {
  startorder::MenuAssignStartPositions([form] { shell::UnloadForm(form); });
}

}  // namespace menus
