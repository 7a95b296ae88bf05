#pragma once
// Number texts of the entry fields: as a box offers them for editing, as a field's format
// stores them, and lengths with their unit.
#include <string>

namespace racefile {

// The number in the format of the box's field (racefile::FldParm): zero-filled to the
// field's width with its decimals. In a time field the first ":" counts as the point; an
// empty decimal field gives zero; any other empty text stays empty.
std::string FormatFieldNumber(const std::string& text, int box);

// The text trimmed, leading zeros of its integer part removed and, unless the field's
// type letter (racefile::cFLD column 2) is "T", trailing zeros of its decimals removed;
// a lone "." gives "".
std::string NormaliseNumberText(const std::string& text, int field);

// The value right-aligned in width characters, a blank and racefile::LengthUnit; a unit
// already present is dropped; an empty value (or one that is nothing but the unit) gives "".
std::string FormatUnitText(const std::string& text, int width);

}  // namespace racefile
