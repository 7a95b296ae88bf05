#pragma once
// Line buffers: texts of fixed width into which report texts are placed by column
// (columns count from 1).
#include <string>

namespace reports {

// The line with columns column .. column + length - 1 replaced by the text, padded with
// blanks or cut to length; a line too short for the piece ends with it.
std::string OverlayText(const std::string& line, const std::string& text, int column, int length);
// When width > 0 the line first becomes width blanks (the caller's line is changed); the
// text is then written so that it ends in the line's last column (a longer text whole).
std::string RightJustify(std::string& line, const std::string& text, int width);

}  // namespace reports
