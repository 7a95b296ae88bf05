#pragma once
// The common floor's state back to a fresh program: file numbers, the error trap, the dialog
// layer with its scripted mode, progress, scaling, the string table's language, the end hooks.

namespace common {

// No file open, no write failure armed, headless, the first language; opening a race keeps
// all of it.
void ResetProgramState();

}  // namespace common
