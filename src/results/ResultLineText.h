#pragma once
// Column texts that the official and unofficial results lines and their SD6 lines share.
#include <string>

namespace results {

// Right-aligned in the width; a longer text stays whole.
std::string RightIn(const std::string& text, size_t width);

// The last n characters (the whole text when shorter).
std::string LastChars(const std::string& text, size_t n);

// A value for an SD6 field: a ";" inside it would split the line into more fields, and
// the readers that take its fields into comma-separated files get no comma either (the
// comma of "SMITH, John" goes).
std::string Sd6Text(std::string text);

// The text, or string table text `textNumber`, centred in the width (a longer one cut).
std::string Centred(const std::string& text, int width);
std::string Centred(int textNumber, int width);

// Count of a not-classified caption: two characters, a larger count whole.
std::string CountText(size_t count);

}  // namespace results
