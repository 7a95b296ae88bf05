#pragma once
// Small texts of racer data as the reports sort and print them, and the helpers of the
// entry form, the racer viewer and the ski cross calculation that share this module. The
// jury screen's elevations live in racefile/JuryElevations.
#include <functional>
#include <string>

#include "racefile/FieldText.h"

namespace reports {

// True when a live racer of the open race has a stored run time above 0 for the run
// (1: field 15, otherwise field 16). A missing or empty racer file gives false.
bool AnyRunTimeEntered(int run);

// Loads the racer of that name and card onto the entry form: with a name that is not
// blank, cFLD fields 1 and 2 take name and card, the racer index is searched and a racer
// found is read into cFLD and shown (ShowRacerOnEntryForm). False only when reading the
// found racer's record failed; true otherwise (blank name, racer not in the index).
bool LoadRacerByKey(const std::string& name, const std::string& card);
// Empties the entry form's boxes and shows every field of cFLD; the entry form sets it.
extern std::function<void()> ShowRacerOnEntryForm;

// Characters to twips on the entry form (136 each).
int CharsToTwips(int characters);

// The seed points of the current racer (cFLD values) for a trimmed discipline code:
// "D" 27, "S" 28, "G" 29, "SG" 30, "SC" / "AC" 31, "SX" 32 (SxSeedRank takes field 34),
// "KK" 33; "" for any other code.
std::string GetDisciplinePoints(const std::string& discipline);

// The next whole number above the value: 2.4 gives 3, 2.995 and 2.9951 give 3, and a whole
// number counts one higher (2.0 gives 3, 680.0 gives 681), as the ski cross figures expect.
// Differences below a millionth from a whole number count as floating-point noise.
int RoundPointsUp(double value);

// SxSeedRank, the finish elevations and the entry-form hook back to their start (tests).
void ResetReportTextState();

}  // namespace reports
