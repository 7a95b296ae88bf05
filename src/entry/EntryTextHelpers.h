#pragma once
// Small texts of the entry screens that the race file store also needs.
#include <string>

namespace entry {

// The current racer's four-digit birth year from racefile::cFLD: field 19 trimmed, or,
// when that is empty or holds "*", "19" and field 9 when field 9 is not blank; else "".
std::string BirthYearText();

// The value right-aligned in width characters, a blank and racefile::LengthUnit; a unit
// already present is dropped; an empty value gives width blanks, a blank and the unit.
std::string FormatUnitText(const std::string& text, int width);

// The message (a text, or a text number given as a number) in the query box with title
// text 1101 and the single button text 1082.
void ShowErrorMessage(const std::string& message);
void ShowErrorMessage(int textNumber);

}  // namespace entry
