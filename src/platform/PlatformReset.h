#pragma once
// The platform's stand-ins that tests fix back to the system's: the regional format, the
// clock, the random source and the document opener.

namespace platform {

// Every override back to the system's own.
void ResetProgramState();

}  // namespace platform
