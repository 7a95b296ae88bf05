#include "common/ErrorMessageBox.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"

namespace common {

void ShowErrorMessage(const std::string& message) {
  // "&Okay" in the second place is the query box's one-button form without cancel button.
  QueryBox(message, GetResString(1101), "", GetResString(1082));
}

void ShowErrorMessage(int textNumber) { ShowErrorMessage(GetResString(textNumber)); }

}  // namespace common
