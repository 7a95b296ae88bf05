#pragma once
// Number texts of the entry fields as they are offered for editing.
#include <string>

namespace entry {

// The text trimmed, leading zeros of its integer part removed and, unless the field's
// type letter (racefile::cFLD column 2) is "T", trailing zeros of its decimals removed;
// a lone "." gives "".
std::string NormaliseNumberText(const std::string& text, int field);

}  // namespace entry
