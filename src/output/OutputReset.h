#pragma once
// The output files' state back to a fresh program (opening a race keeps it).

namespace output {

// The XML text and racers read, with the result data step installed as at start-up.
void ResetProgramState();

}  // namespace output
