#pragma once
// Racer texts as the reports sort and print them and the racer screens show them, worked
// out from the texts passed alone.
#include <string>

namespace common {

// Position (from 1, in the trimmed name) of the blank between the capitalised last name
// and the first names: the blank before the first word written as a capital followed by
// lower case; else the last blank; 0 for a blank name or a name without blank.
int FindFirstNameStart(const std::string& name);

// Every "~" becomes a blank; a blank name comes back unchanged.
std::string TildeToBlank(const std::string& name);

// The four-digit year unless blank or holding "*"; else "19" + the two-digit year when
// that is not blank; else four blanks.
std::string BirthYearDisplay(const std::string& twoDigitYear, const std::string& fourDigitYear);

}  // namespace common
