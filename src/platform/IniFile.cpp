/*
 * Reads one section of an INI file from disk, afresh on each call. The bytes are cut into lines,
 * trimmed, and collected from the matching header to the next one. ReadIniSectionBuffer joins
 * those same lines into a single string, so both functions agree on what belongs to the section.
 */
#include "platform/IniFile.h"

#include <fstream>
#include <iterator>

#include "platform/Text.h"

namespace platform {
namespace {

std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Folds only a to z, independent of the locale; accented letters must match byte for byte.
bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

}  // namespace

std::vector<std::string> ReadIniSection(const std::string& path, const std::string& section) {
  std::vector<std::string> result;
  std::ifstream in(Cp1252ToUtf8(path), std::ios::binary);
  if (!in) return result;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool inside = false;
  for (const std::string& raw : SplitLines(bytes)) {
    const std::string line = TrimBlanks(raw);
    // Text behind the bracket is ignored, so "[ A ] note" opens section "A"; a line without "]"
    // counts as ordinary content.
    if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string::npos) {
      const std::string name = TrimBlanks(line.substr(1, line.find(']') - 1));
      // Only the first section of that name counts, as with the classic reader.
      if (inside) break;
      inside = SameNoCase(name, TrimBlanks(section));
      continue;
    }
    if (inside && !line.empty()) result.push_back(line);
  }
  return result;
}

std::string ReadIniSectionBuffer(const std::string& path, const std::string& section) {
  std::string buffer;
  for (const std::string& line : ReadIniSection(path, section)) {
    buffer += line;
    // The NUL counts towards the length: the lines "a=1" and "b" give 4 + 2 = 6 characters.
    buffer += '\0';
  }
  return buffer;
}

}  // namespace platform
