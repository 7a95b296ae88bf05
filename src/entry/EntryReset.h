#pragma once
// The entry form's state back to a fresh program (opening a race keeps it).

namespace entry {

// The form's boxes, focus and links, the saved field values and the racer checks.
void ResetProgramState();

}  // namespace entry
