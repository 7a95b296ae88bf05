#pragma once
// Run times and statuses typed one racer after the other in run-time entry: the status box
// with its keys ("-" DNS, "*" DNF, "/" DSQ, "+" NPS; "DNQ" in run 2 only) and what a status
// does to the time and gate boxes, the factoring of a typed time in para events, which box
// Enter goes to next, and how many boxes a save checks. The four boxes of run-time entry are
// bib, time, status and gate (fields 5, 17/18, 12/13, 14/45).
#include <string>

namespace entry {

// The status to store for the status box `box` ("DNS", "DNF", "DSQ", "NPS", "DNQ", blank)
// or "!!ERROR!!" after its message. A status with no run time sets the time box (box - 1)
// to the zero time and, except "DSQ", empties the gate box (box + 1); a blank status needs
// a stored time above 0. While the focus moves back to the time box an unknown status is
// passed through without message (the save checks it again).
std::string CheckRunStatus(const std::string& text, int box);

// The run time to store in the field two below the time box's field (15 or 16): the time
// itself, or in a para event the time times the racer's class factor (shown in its value
// label; the factor goes to field 37). "!!ERROR!!" when the class has no factor or the
// factored time has no value label.
std::string FactoredRunTime(const std::string& timeText, int box);

// Whether the Enter key moving to nextBox leaves the record's last box (exact false), or
// moves anywhere but just past it (exact true). In run-time entry the last box depends on
// what was typed: a time ends the record after box 2, "DNS"/"DNF"/"DNQ"/"-"/"*" after box 3.
bool IsPastLastField(int nextBox, bool exact);

// The number of leading boxes a save checks: in run-time entry 2 for a racer with a time,
// 3 for "DNS"/"DNF" without gate; otherwise every box.
int CheckedFieldCount();

}  // namespace entry
