#pragma once
// The checks behind the racer screen: finding a racer by name or bib and loading its record
// onto the form, refusing a second racer with the same name and card, default seed points,
// the automatic bibs and start positions of the bib-entry mode, the category from the birth
// year, and the rules of typed run times. Each check takes the box text by reference (it
// may rewrite it), shows its own message and returns true when it refuses the value.
#include <cstdint>
#include <string>

namespace entry {

// The automatic numbering question was just asked; the next mismatch clears the flag
// instead of asking again.
extern bool AutoBibAsked;
extern bool AutoStartAsked;
// Bib of the racer whose run-2 time is barred because run 1 ended with a status holding
// "D"; 0 none.
extern int16_t BlockedRun2Bib;

// The name (trimmed, "~" read as blanks) with the card code that goes with it. Add mode:
// a racer of that name and card already in the race is refused with message 1 and the form
// emptied. Other modes: the racer is looked up in the index and loaded onto the form; a
// name not on file is refused with message 2 (rename mode: taken as the new name), and a
// name and card that belong to another racer than the one edited or renamed with message 1.
bool CheckRacerName(std::string& name, const std::string& cardCode);

// An empty code of a named racer, or one without a leading number, becomes "0000000";
// "9", "99999" and "9999999" become "999999". Never refuses.
bool CheckCardCode(std::string& code);

// Blank points of a named racer outside series races become "0999.00"; typed points of
// FIS, NAT and series races are stored for the race discipline as "####.##". Never refuses.
bool CheckSeedPoints(std::string& points);

// The bib right-aligned in 3; required in the bib-entry, late-entry and run-time modes; in
// run-time entry a bib typed after the last box loads the racer that has it.
bool CheckBibField(std::string& bib);

// The run-1 start position right-aligned in 3; required and at most RacerCount in the
// bib-entry, late-entry and start-change modes.
bool CheckStartField(std::string& position);

// After an accepted bib (field 5) or start position (field 6) in the bib-entry mode: asks
// once whether to number the following racers automatically from this value.
// storedValue is the field's value before this entry.
void AskAutoNumbering(int field, const std::string& accepted, const std::string& storedValue);

// Four digits from 1900 to this year; with categories computed from the birth year the
// special-category window is asked and the category (field 8) set.
bool CheckBirthYear(std::string& year);

// In FIS races a named racer's nation is required.
bool CheckNation(const std::string& nation);

// "F" or "M"; outside league races and races of both genders the race's gender.
bool CheckRacerGender(const std::string& gender);

// The gate of a disqualification by the status of the box before it: emptied for "DNS",
// "DNF" and no status; required (not 0) for "DSQ".
bool CheckDsqGate(std::string& gate, int box);

// A typed run time (m:ss.dd read as seconds) in its field's format; a time above 0 empties
// the status and gate boxes after it; a zero time needs a status unless the focus is moving
// elsewhere; barred run-2 times are refused without message.
bool CheckRunTimeEntry(std::string& time, int box);

// Flags and the barred bib back to start (tests).
void ResetRacerChecks();

}  // namespace entry
