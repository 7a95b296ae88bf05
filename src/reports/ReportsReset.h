#pragma once
// The reports' state back to a fresh program (opening a race keeps it).

namespace reports {

// Sort and report options, sort keys and settings, the report in progress, the viewer
// and pick-list hooks, the draw labels' printer.
void ResetProgramState();

}  // namespace reports
