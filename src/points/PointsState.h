#pragma once
// The shared state of the points-list subsystem as one reset: the reader, the pick
// database of the import, the discipline maximum points and the series options window's
// hook. The para factors keep their own reset (ResetParaFactors).
namespace points {

// Closes any open list and pick database and clears the state (tests call it between
// cases).
void ResetState();

}  // namespace points
