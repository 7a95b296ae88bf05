#pragma once
// Small texts of racer data as the reports sort and print them, and the helpers of the
// entry form, the racer viewer and the ski cross calculation that share this module.
#include <functional>
#include <string>

namespace reports {

// By the trimmed code: "U6" "U06", "R6" "R06", "U8" "U08", "R8" "R08"; "SR" and "SA"
// give "U" and "R" followed by the racer's category field (racefile::cFLD row 8, not
// trimmed); any other code comes back as passed.
std::string NormaliseCategoryCode(const std::string& category);

// Position (from 1, in the trimmed name) of the blank between the capitalised last name
// and the first names: the blank before the first word written as a capital followed by
// lower case; else the last blank; 0 for a blank name or a name without blank.
int FindFirstNameStart(const std::string& name);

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

// Every "~" becomes a blank; a blank name comes back unchanged.
std::string TildeToBlank(const std::string& name);

// The seed points of the current racer (cFLD values) for a trimmed discipline code:
// "D" 27, "S" 28, "G" 29, "SG" 30, "SC" / "AC" 31, "SX" 32 (SxSeedRank takes field 34),
// "KK" 33; "" for any other code.
std::string GetDisciplinePoints(const std::string& discipline);
// The ski cross seed rank of the racer being entered.
extern std::string SxSeedRank;

// The next whole number above the value: 2.4 gives 3, 2.995 and 2.9951 give 3, and a whole
// number counts one higher (2.0 gives 3, 680.0 gives 681), as the ski cross figures expect.
// Differences below a millionth from a whole number count as floating-point noise.
int RoundPointsUp(double value);

// The four-digit year unless blank or holding "*"; else "19" + the two-digit year when
// that is not blank; else four blanks.
std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear);

// Finish elevations of the two courses as typed on the jury screen (blank counts as 0).
extern double FinishElevation1;
extern double FinishElevation2;
void SetFinishElevation1(const std::string& typed);
void SetFinishElevation2(const std::string& typed);

// SxSeedRank, the finish elevations and the entry-form hook back to their start (tests).
void ResetReportTextState();

}  // namespace reports
