#pragma once
// The start-minus-finish ranking (report file SMF): every live racer with the run-1 start
// position, the finish place by total time and the places gained (start minus finish),
// from the largest gain down to the largest loss, then the racers whose status holds a
// "D" (DNF, DNQ, DNS, DSQ) in start order. Equal times give the higher start position the
// better place; NPS ranks behind every time and "D" status. The race must be calculated:
// a racer without total time or status refuses the report (text 1021).
#include <string>
#include <vector>

namespace reports {

// True when the report file was written. A race without live racers gives message 3 and
// no file.
bool RACERSMF();

}  // namespace reports
