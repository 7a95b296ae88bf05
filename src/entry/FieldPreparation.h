#pragma once
// The text an entry box offers for editing when it gets the focus: title lines without
// their centring, elevations and lengths without their unit, officials' names without the
// blanks that align the nation, numbers without leading zeros; and what a box does beyond
// that on focus (the jury's elevation order, the seed-points window, the automatic bib and
// start position of the bib-entry mode, the run-time boxes).
#include <string>

namespace entry {

// The text for editing box `box` (its field is racefile::iFLD[box][0]), trimmed, or
// "!!ERROR!!" when the box is not to be edited now (a message may have been shown). Sets
// ShowCheckedValue (whether the form writes the text back) and TimeFieldFocused. The bib
// and start-position boxes of the bib-entry mode also write the number they hand out into
// text.
std::string PrepareEntryField(int box, std::string& text);

// The trimmed word before the first blank; a text without blank when it is a number (no
// colon, a minus only in front), else "".
std::string FirstWord(const std::string& text);

// The trimmed text with the blanks before its last word reduced to one ("J.DOE      CAN"
// gives "J.DOE CAN").
std::string OfficialNameForEdit(const std::string& text);

}  // namespace entry
