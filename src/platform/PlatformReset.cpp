/*
 * Clears each override in its own module; an empty opener sends OpenDocument back to the desktop.
 */
#include "platform/PlatformReset.h"

#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/Random.h"

namespace platform {

void ResetProgramState() {
  SetDocumentOpener(nullptr);
  ResetRegionalFormat();
  ResetClock();
  ResetRandom();
}

}  // namespace platform
