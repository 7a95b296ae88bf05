#pragma once
// The course elevations typed on the jury screen, which the vertical drops subtract; the
// start elevations belong to the entry screens, the finish elevations to the reports.
#include <string>

namespace racefile {

// The start elevations of course 1 and course 2 typed on the jury screen (0 when blank);
// the vertical drops subtract FinishElevation1 and 2 from them.
extern double StartElevation1;
extern double StartElevation2;
// The leading number of the trimmed text, 0 when it is empty.
void SetStartElevation1(const std::string& text);
void SetStartElevation2(const std::string& text);
// Both start elevations back to 0.
void ResetStartElevations();

// Finish elevations of the two courses as typed on the jury screen (blank counts as 0).
extern double FinishElevation1;
extern double FinishElevation2;
void SetFinishElevation1(const std::string& typed);
void SetFinishElevation2(const std::string& typed);
// Both finish elevations back to 0.
void ResetFinishElevations();

}  // namespace racefile
