#include "shell/FieldHelp.h"

#include <vector>

#include "common/StringTable.h"
#include "common/TextHelpers.h"

namespace shell {

std::array<std::string, kFieldHelpCount> FieldHelpTexts;

namespace {

constexpr int kHelpBase = 1500;
const std::string kMarker = "<CR>";
const std::string kLineEnd = "\r\n";
// The language the table was built in; -1 while it was never built (or was reset).
int LoadedLanguage = -1;

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += kLineEnd;
    joined += lines[i];
  }
  return joined;
}

std::string HelpText(int number) {
  // Help numbers without a text of their own say so, instead of asking the operator to add
  // a missing text at every start.
  if (!common::HasResText(number + 10000 * common::LangIndex)) number = kHelpBase;
  return common::GetResString(number);
}

}  // namespace

std::string WordWrapLine(const std::string& text, int width) {
  if (width <= 0 || static_cast<int>(text.size()) <= width) return text;
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty()) {
    std::string line;
    if (static_cast<int>(rest.size()) <= width) {
      line = rest;
    } else {
      // Break before the last blank that still lets the line end at the width.
      int c = width;
      while (c > 0 && rest[c] != ' ') --c;
      // A word longer than the line has no blank to break at: it is cut at the width.
      line = rest.substr(0, c > 0 ? c : width);
    }
    lines.push_back(line);
    rest.erase(0, line.size());
    const size_t start = rest.find_first_not_of(' ');
    rest.erase(0, start == std::string::npos ? rest.size() : start);
  }
  return Join(lines);
}

std::string WrapText(const std::string& text, int width) {
  const int markers = common::CountOccurrences(text, kMarker);
  if (width == 0 && markers == 0) return text;
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(kMarker, from);
    if (at == std::string::npos) {
      parts.push_back(text.substr(from));
      break;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + kMarker.size();
  }
  if (width > 0)
    for (std::string& part : parts) part = WordWrapLine(part, width);
  return Join(parts);
}

void LoadFieldHelpTexts() {
  for (int i = 0; i < kFieldHelpCount; ++i) {
    std::string text = WrapText(HelpText(kHelpBase + i), kFieldHelpWidth);
    text.resize(kFieldHelpSlot, ' ');
    FieldHelpTexts[i] = text;
  }
  LoadedLanguage = common::LangIndex;
}

const std::string& FieldHelpText(int n) {
  if (LoadedLanguage >= 0 && LoadedLanguage != common::LangIndex) LoadFieldHelpTexts();
  return FieldHelpTexts[static_cast<size_t>(n)];
}

void ResetFieldHelp() {
  for (std::string& text : FieldHelpTexts) text.clear();
  LoadedLanguage = -1;
}

}  // namespace shell
