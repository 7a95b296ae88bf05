#pragma once
// The ski cross state in two levels: the open race's ladder, and the program's rank shares,
// ladder bibs, hooks and flags.

namespace skicross {

// The ladder and its size text empty.
void ResetRaceState();

// The rank shares as start-up fills them, the ladder bibs, the bibs form hook, the
// converter's time limit and the ladder output flag.
void ResetProgramState();

}  // namespace skicross
