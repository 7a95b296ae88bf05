/*
 * Passes the reset on to ResetOutputState, sparing callers the XmlResults header.
 */
#include "output/OutputReset.h"

#include "output/XmlResults.h"

namespace output {

void ResetProgramState() { ResetOutputState(); }

}  // namespace output
