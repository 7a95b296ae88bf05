/*
 * Places text at 1-based columns of a report line; RightJustify works out the column and lets
 * OverlayText do the writing.
 */
#include "common/LineBuffer.h"

#include <algorithm>

namespace reports {

std::string OverlayText(const std::string& line, const std::string& text, int column, int length) {
  if (length < 0) length = 0;
  if (column < 1) column = 1;  // never passed; placed at the line's start
  std::string piece = text.substr(0, static_cast<size_t>(length));
  piece.resize(static_cast<size_t>(length), ' ');
  size_t before = std::min(line.size(), static_cast<size_t>(column - 1));
  std::string result = line.substr(0, before) + piece;
  size_t after = static_cast<size_t>(column - 1 + length);
  // A piece that runs past the end of the line makes the result longer.
  if (after <= line.size()) result += line.substr(after);
  return result;
}

std::string RightJustify(std::string& line, const std::string& text, int width) {
  if (width > 0) line.assign(static_cast<size_t>(width), ' ');
  if (text.empty()) return line;
  // A line of 10 and the text 123 give column 8, so the text fills 8 to 10.
  int start = static_cast<int>(line.size()) - static_cast<int>(text.size()) + 1;
  if (start < 1) start = 1;
  return OverlayText(line, text, start, static_cast<int>(text.size()));
}

}  // namespace reports
