#pragma once
// Whether any run time has been entered yet: until then the header's discipline code may
// change freely.

namespace reports {

// True when a live racer of the open race has a stored run time above 0 for the run
// (1: field 15, otherwise field 16). A missing or empty racer file gives false.
bool AnyRunTimeEntered(int run);

}  // namespace reports
