/*
 * Small stateless text helpers that pad, cut, clean or centre a value for a results column.
 */
#include "results/ResultLineText.h"

#include <algorithm>

#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace results {

std::string RightIn(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string LastChars(const std::string& text, size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

// Semicolons become blanks but commas vanish without one: "SMITH, John;A" gives "SMITH John A".
std::string Sd6Text(std::string text) {
  std::replace(text.begin(), text.end(), ';', ' ');
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return text;
}

std::string Centred(const std::string& text, int width) {
  return common::CenterText(text, width, 1);
}

std::string Centred(int textNumber, int width) {
  return Centred(common::GetResString(textNumber), width);
}

// 7 gives " 7", and 123 stays "123".
std::string CountText(size_t count) { return RightIn(std::to_string(count), 2); }

}  // namespace results
