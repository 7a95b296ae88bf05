#pragma once
// An official's name line as the header and jury screens store it.
#include <string>

namespace racefile {

// An official's line of exactly width characters: the name, blanks, and the nation (the
// last word before any "-") at the right edge, or before " - " and the trimmed part after
// the dash. The trimmed text when it is empty, already width long, or does not fit.
std::string FormatOfficialName(const std::string& text, int width);

}  // namespace racefile
