#include "support/ResetState.h"

#include "app/ResetAll.h"
#include "support/TempDir.h"

namespace testsupport {

void ResetAllState() {
  app::ResetAllState();
  // Test-only: the temporary HOME a test wrote its settings into is emptied.
  ClearTemporaryHome();
}

}  // namespace testsupport
