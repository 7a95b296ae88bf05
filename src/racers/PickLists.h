#pragma once
// The lists of the racer windows, built and read without the windows: the pick list of
// the race's racers (frmPickList: one racer for the entry form), the multi-select list
// (frmPickMany: racers for entry cards and labels) and the racer picker's batch selections
// over a points list (frmPickRacer).
#include <cstdint>
#include <string>
#include <vector>

namespace racers {

struct PickLine {
  std::string text;
  int32_t recordNo = 0;  // the racer's record in the racer file
};

// --- pick list of the race's racers ------------------------------------------------

// The 47-character line of name (40) and card (7, as stored).
std::string PlainPickLine(const std::string& name, const std::string& card);

// True in the draw modes (bib entry, late entry), whose lines are numbered by seed points.
bool NumberedPickList();

// Loads the list: rebuilds the racer index from the racer file, sets LastAutoBib and
// LastAutoStart, PickListActive, PickListReload and PickListPosition, and returns the
// lines in the order the window shows them (case-insensitive text order). In the draw
// modes the lines are ranked by seed points (highest first in a series race) and numbered,
// keeping the last three digits of the number; with PickListByName the name leads.
// An empty race shows message 1203 with the race name and gives no lines.
std::vector<PickLine> LoadPickList();

// "Pick Racer ( 12 )"; without lines only the caption text.
std::string PickListCaption(size_t lines);

// The line to select at activation: PickListPosition, lowered until the list has it
// (-1 for none). Also empties PickedRacerName when the entry form shows no racer and
// clears PickManyEmpty.
int ActivatePickList(size_t lines);

// A choice of line selected (of lineCount): sets the PickedRacer values and the next
// position. False when the window must stay open (late entry of a racer who already has a
// bib or start position: message 48). In rename mode the racer's record is loaded into the
// field values.
bool ChoosePickListLine(const PickLine& line, int selected, int lineCount);

// Exit: PickManyEmpty; the selection to keep (bib entry: one line up, none above the
// first); in late entry the chosen racer and the field values are emptied.
int ExitPickList(int selected);

// --- multi-select list -------------------------------------------------------------

// The racers in index order as plain lines; an empty race shows message 1203 and gives
// none.
std::vector<std::string> LoadPickManyList();

// --- racer picker ------------------------------------------------------------------

// The heading line over the picker's list (90 characters): NAME, DIV or NAT, CLB (a para
// event: Group instead), BYR, CODE, POINTS over their columns. For the open race.
std::string PickerHeadingLine(bool fisRules, bool paraEvent);

// Frame caption: " Selection Options  -  Selected:n ".
std::string PickerCountCaption(size_t checkedCount);

// By Code: ticks every line whose code columns (64-70, trimmed) equal the code (as text,
// both numeric texts; a minus after the first character only in a para event). Adds to
// the ticks. Returns the first matching line, -1 when none; nothing happens for an empty
// or non-numeric code (notFound stays false).
int PickByCode(const std::vector<std::string>& lines, std::vector<bool>& ticked,
               const std::string& code, bool paraEvent, bool& notFound);

// By Field: use[k] and values[k] for nation (0), club (1), category (2), birth year (3).
// A line is ticked exactly when its fields match the pattern; the others are unticked.
// Returns the new current line (-1 none).
int PickByField(const std::vector<std::string>& lines, std::vector<bool>& ticked,
                const std::vector<bool>& use, const std::vector<std::string>& values);

}  // namespace racers
