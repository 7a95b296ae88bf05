#pragma once
// The points' state back to a fresh program; the para event mark is a race fact
// (session/RaceFacts), so opening a race clears it there.

namespace points {

// The points list reader and pick database, the race options' pending report, the
// update dialog hook and the points-list periods.
void ResetProgramState();

}  // namespace points
