#pragma once
// The automatic draw: one dialogue that gives every racer of the race a run-1 start
// position and, unless the operator keeps the bibs the racers hold, a bib. The operator
// chooses a top seed of N racers (drawn by the computer, by points, inverted or by hand),
// a random draw of the whole field (N = the racer count) or the whole field by seed
// points (N = 1); racers on equal seed points at the cut and beyond can be drawn among
// themselves; bibs run from a first bib with optional missing bibs. Earlier run times can
// be blanked; the saved draw (DRW) and the start-list sort order (SRT) are deleted. What
// the computer drew is offered as information reports. At its end the draw sets a new
// snow seed, stores TopSeedCount and writes the race state file.
#include <string>

namespace startorder {

// Runs the draw on the racer file at path. The caller has set reports::RptId to
// "RACERBIB", built the racer index (racefile::RacerCount) and refused an empty racer
// file. 0 after a draw that reached its normal end; 1 when the operator stopped it (the
// stored top-seed count is then left as it was; nothing written to the racer file is
// undone) and after a random draw of the whole field (which deletes the old snow seed and
// sets no new one). A field of more than 999 racers is refused with a message, since the
// racer record holds start positions and bibs of three digits.
int AssignStartPositions(const std::string& path);

}  // namespace startorder
