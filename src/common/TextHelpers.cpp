/*
 * Works on texts byte by byte, one byte a character, without using the locale. The small routines
 * carry the larger ones: ProperCase and XmlEscape trim first, and SplitRacerName combines
 * trimming, splitting and the test for capitals. Nothing is remembered here between calls;
 * NextToken and NextField keep their reading state in the caller's variables, so successive calls
 * must pass the same ones.
 */
#include "common/TextHelpers.h"

namespace common {

namespace {

// A plain char may be signed, and bytes from 0x80 up would then compare as negative without this
// cast.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

// C0 to DE holds the accented capitals except D7, the multiplication sign; the four single codes
// are capitals placed outside that range.
bool IsCp1252Upper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
         c == 0x8C || c == 0x8E || c == 0x9F;
}

bool IsCp1252Lower(unsigned char c) {
  // ß (DF) has no single-byte capital and stays as it is.
  return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || c == 0x9A ||
         c == 0x9C || c == 0x9E || c == 0xFF;
}

size_t Find(const std::string& text, const std::string& what, size_t from) {
  return from > text.size() ? std::string::npos : text.find(what, from);
}

}  // namespace

char UCaseChar(char ch) {
  unsigned char c = U(ch);
  if (!IsCp1252Lower(c)) return ch;
  // Four letters have their capital at another distance; the others lie 0x20 apart, so E9 becomes
  // C9. LCaseChar holds the same pairs reversed, and the two must change together.
  switch (c) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return static_cast<char>(c - 0x20);
  }
}

char LCaseChar(char ch) {
  unsigned char c = U(ch);
  if (!IsCp1252Upper(c)) return ch;
  switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return static_cast<char>(c + 0x20);
  }
}

std::string UCase(std::string text) {
  for (char& c : text) c = UCaseChar(c);
  return text;
}

std::string LCase(std::string text) {
  for (char& c : text) c = LCaseChar(c);
  return text;
}

std::string TrimStr(const std::string& text) {
  // Only the blank (0x20) is trimmed; tabs and line ends stay.
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string PadLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string CenterText(const std::string& text, int width, int pad) {
  if (width < 0) width = 0;
  std::string t = TrimStr(text);
  if (static_cast<int>(t.size()) > width) t.resize(static_cast<size_t>(width));
  // An odd blank goes to the right: "abc" in width 10 gets 3 blanks before it and, when padded, 4
  // after.
  int lead = (width - static_cast<int>(t.size())) / 2;
  std::string out(static_cast<size_t>(lead), ' ');
  out += t;
  if (pad != 0 && static_cast<int>(out.size()) < width)
    out.append(static_cast<size_t>(width) - out.size(), ' ');
  return out;
}

// Checks characters, not a value: at most one full stop may stand in the whole text, so with
// colons allowed "12:30.5" passes and "1.5:2.5" fails.
bool IsNumericText(const std::string& text, bool colonAllowed, bool minusAnywhere) {
  if (text.empty()) return false;
  bool stop = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.') {
      if (stop) return false;
      stop = true;
    } else if (c == '-') {
      if (i != 0 && !minusAnywhere) return false;
    } else if (c == ':') {
      if (!colonAllowed) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool HasNoLowerCase(const std::string& text, bool fullStopAllowed) {
  if (!fullStopAllowed && text.find('.') != std::string::npos) return false;
  for (char c : text)
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

int CountOccurrences(const std::string& text, const std::string& find) {
  if (text.empty() || find.empty()) return 0;
  int count = 0;
  // Moves on by one character, so overlapping finds count: "aa" occurs twice in "aaa".
  for (size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + 1)) ++count;
  return count;
}

int LastPos(const std::string& text, const std::string& find) {
  if (text.size() < find.size()) return 0;
  if (find.empty()) return static_cast<int>(text.size()) + 1;
  size_t p = text.rfind(find);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int LastCharPos(const std::string& character, const std::string& text) {
  if (text.empty() || character.size() != 1) return 0;
  size_t p = text.rfind(character[0]);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Cuts the first token off the caller's text: "a;b" gives "a" and leaves "b". A leading delimiter
// also gives an empty token, so a loop should test the remaining text, not the token, for the end.
std::string NextToken(std::string& text, const std::string& delimiter) {
  if (delimiter.empty()) return "";
  size_t p = text.find(delimiter);
  if (p == std::string::npos) {
    std::string token = text;
    text.clear();
    return token;
  }
  std::string token = text.substr(0, p);
  text = text.substr(p + delimiter.size());
  return token;
}

// Reads one field a call and moves the 1-based position behind its delimiter: "a,b" gives "a" with
// position 3, then "b" with -1. A negative position means the end, and 0 starts like 1. An empty
// delimiter is replaced in the caller's variable by a single NUL character.
std::string NextField(int& position, const std::string& text, std::string& delimiter,
                      const std::string& quoteChar) {
  if (delimiter.empty()) delimiter = std::string(1, '\0');
  if (position < 0) return "";
  if (position == 0) position = 1;
  const size_t len = text.size();
  if (static_cast<size_t>(position) > len) {
    position = -1;
    return "";
  }
  const size_t start = static_cast<size_t>(position) - 1;  // 0-based
  std::string field;
  bool rest = false;
  size_t delim = Find(text, delimiter, start);
  if (delim == std::string::npos) {
    rest = true;
  } else {
    // A delimiter inside a double-quoted section does not end the field.
    size_t searchFrom = start;
    // Each turn looks at the next quoted section. If the delimiter lies inside it, the search
    // resumes behind the closing quote: in "a,b",c the comma at index 2 is passed over for the one
    // at index 5.
    for (;;) {
      size_t open = text.find('"', searchFrom);
      if (open == std::string::npos || len - open - 1 < 2) break;
      size_t close = text.find('"', open + 1);
      if (close == std::string::npos) break;
      if (delim < open || delim > close) break;
      if (close == len - 1) {
        rest = true;
        break;
      }
      delim = Find(text, delimiter, close + 1);
      if (delim == std::string::npos) {
        rest = true;
        break;
      }
      searchFrom = close + 1;
    }
    if (!rest) {
      field = text.substr(start, delim - start);
      // The delimiter directly follows a quote that is never closed. It is taken into the field,
      // so ",abc,d yields ",abc and position 7.
      if (field == "\"") {
        delim = Find(text, delimiter, start + 2);
        if (delim == std::string::npos) rest = true;
        else field = text.substr(start, delim - start);
      }
      if (!rest) position = static_cast<int>(delim + delimiter.size()) + 1;
    }
  }
  if (rest) {
    field = text.substr(start);
    size_t last = field.find_last_not_of(' ');
    field.resize(last == std::string::npos ? 0 : last + 1);
    position = -1;
  }
  // At least two characters are required, so that a lone quote is not taken for both ends.
  if (quoteChar.size() == 1 && field.size() >= 2 && field.front() == quoteChar[0] &&
      field.back() == quoteChar[0])
    field = field.substr(1, field.size() - 2);
  return field;
}

std::vector<std::string> SplitNonEmpty(const std::string& text, const std::string& delimiter) {
  std::vector<std::string> out;
  if (delimiter.empty()) return {text};
  size_t from = 0;
  for (;;) {
    size_t p = text.find(delimiter, from);
    std::string piece = text.substr(from, p == std::string::npos ? std::string::npos : p - from);
    if (!piece.empty()) out.push_back(piece);
    if (p == std::string::npos) break;
    from = p + delimiter.size();
  }
  // The result has at least one element, so the first can be read without a test.
  if (out.empty()) out.emplace_back();
  return out;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t p = text.find(separator, from);
    parts.push_back(text.substr(from, p == std::string::npos ? std::string::npos : p - from));
    if (p == std::string::npos) return parts;
    from = p + 1;
  }
}

std::string StripLeadingZeros(const std::string& text) {
  std::string t = TrimStr(text);
  size_t p = t.find_first_not_of('0');
  return p == std::string::npos ? "" : t.substr(p);
}

std::string StripHotKeys(const std::string& text) {
  if (TrimStr(text).empty()) return text;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // An "&" survives only between two blanks, as in "Time & Place". The others go before the
    // second pass, so that "&A) Save" reads as "A) Save" there.
    if (text[i] == '&' &&
        !(i > 0 && text[i - 1] == ' ' && i + 1 < text.size() && text[i + 1] == ' '))
      continue;
    out += text[i];
  }
  std::string result;
  for (size_t i = 0; i < out.size(); ++i) {
    char c = out[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter && out.compare(i + 1, 2, ") ") == 0) {
      // Passes over ") " while the loop itself steps over the letter: "A) Save" becomes "Save".
      i += 2;
      continue;
    }
    result += c;
  }
  return result;
}

// Lower-cases everything, then raises the first character and those after a hyphen, full stop,
// blank or backslash: "JEAN-LUC" gives "Jean-Luc".
std::string ProperCase(const std::string& text) {
  std::string t = TrimStr(LCase(text));
  if (t.empty() || t == "&") return t;
  auto upAfter = [&t](size_t i) {  // upper-case the character at i, or after a "&" there
    if (i >= t.size()) return;
    if (t[i] == '&') ++i;
    if (i < t.size()) t[i] = UCaseChar(t[i]);
  };
  upAfter(0);
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    char c = t[i];
    if (c == '-' || c == '.' || c == ' ' || c == '\\') upAfter(i + 1);
  }
  return t;
}

void SplitRacerName(const std::string& fullName, std::string& lastName, std::string& firstName) {
  lastName.clear();
  firstName.clear();
  std::string name = TrimStr(fullName);
  if (name.empty()) return;
  std::vector<std::string> words = SplitNonEmpty(name, " ");
  std::vector<std::string> last, first;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // The last name is the first word plus the capital words directly after it: "VAN DER BERG
    // Anna" splits before "Anna". From the second word on, single letters and words with a full
    // stop count as first names, and once one is found all later words join it.
    if (i == 0 || (first.empty() && w.size() > 1 && HasNoLowerCase(w, false))) last.push_back(w);
    else first.push_back(w);
  }
  // Every word went to the last name, as in "DUPONT MARIE", so the final one is given up as the
  // first name.
  if (first.empty() && last.size() >= 2) {
    first.push_back(last.back());
    last.pop_back();
  }
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (const auto& w : v) s += (s.empty() ? "" : " ") + w;
    return s;
  };
  lastName = join(last);
  firstName = join(first);
}

bool IsAllowedChar(char c) {
  unsigned char u = U(c);
  if (u == 0x96) return true;  // en dash
  // Beyond printable ASCII only the en dash passes, so KeepAllowedChars drops accented letters.
  return u >= 0x20 && u <= 0x7E && u != ',' && u != '.';
}

std::string KeepAllowedChars(const std::string& text) {
  std::string out;
  for (char c : text)
    if (IsAllowedChar(c)) out += c;
  return out;
}

std::string XmlEscape(const std::string& text, bool attribute) {
  std::string t = TrimStr(text);
  if (t.empty()) return t;
  // Entities the caller already wrote stay; any other "&" is escaped.
  static const char* const kReady[] = {"&quot;", "&lt;", "&gt;", "&amp;"};
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '&') {
      bool ready = false;
      for (const char* e : kReady)
        if (t.compare(i, std::char_traits<char>::length(e), e) == 0) ready = true;
      if (ready) out += c;
      else out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c == '\'' && attribute) {
      out += "&apos;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace common
