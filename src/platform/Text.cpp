#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

// 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    // clang-format off
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// clang-format on

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Latin letters Windows-1252 lacks, by code point from U+0100 and from U+1E00: each the letter
// without the marks it lacks (canonical decomposition, or the nearest letter where there is
// none: Ł -> L, đ -> d, ı -> i); "?" where no letter stands near. A name keeps its letters
// instead of question marks, since the record formats hold no more than these 256 bytes.
// clang-format off
constexpr std::u32string_view kLatinExtended =
    U"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
    U"lLlNnNnNnnNnOoOoOoŒœRrRrRrSsSsSsŠšTtTtTtUuUuUuUuUuUuWwYyŸZzZzŽž?"
    U"bB?????CcDD??????FƒG???IKkl??Nn?Oo??Pp??????TtTUu?VYyZz?????????"
    U"?????????????AaIiOoUuÜüÜüÜüÜü?ÄäAaÆæ??GgKkOoOo??j???Gg??NnÅåÆæØø"
    U"AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh??????AaEeÖöÕõOoOoYy??????ACc???"
    U"???BU?EeJj??RrYy";
constexpr std::u32string_view kLatinAdditional =
    U"AaBbBbBbÇçDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiÏïKkKkKkLlLlLlLlMm"
    U"MmMmNnNnNnNnÕõÕõOoOoPpPpRrRrRrRrSsSsSsŠšSsTtTtTtTtUuUuUuUuUuVvVv"
    U"WwWwWwWwWwXxXxYyZzZzZzhtwy????ß?AaAaÂâÂâÂâÂâAaAaAaAaAaAaEeEeEeÊê"
    U"ÊêÊêÊêEeIiIiOoOoÔôÔôÔôÔôOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????";
// clang-format on

// A combining mark after a letter (text typed or saved decomposed) joins it where Windows-1252
// has the joined letter; other marks are dropped and the letter stays.
struct MarkJoin {
  char32_t mark;
  std::u32string_view bases;
  std::u32string_view joined;
};
constexpr std::array<MarkJoin, 8> kMarkJoins = {{
    {0x0300, U"AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},
    {0x0301, U"AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, U"AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},
    {0x0303, U"ANOano", U"ÃÑÕãñõ"},
    {0x0308, U"AEIOUaeiouyY", U"ÄËÏÖÜäëïöüÿŸ"},
    {0x030A, U"Aa", U"Åå"},
    {0x030C, U"SZsz", U"ŠŽšž"},
    {0x0327, U"Cc", U"Çç"},
}};

bool IsCombiningMark(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

// The Windows-1252 byte of a code point, else of its nearest letter; -1 when there is none.
int FoldToCp1252(char32_t cp) {
  if (int b = CodePointToCp1252(cp); b >= 0) return b;
  char32_t near = U'?';
  if (cp >= 0x0100 && cp < 0x0100 + kLatinExtended.size()) near = kLatinExtended[cp - 0x0100];
  else if (cp >= 0x1E00 && cp < 0x1E00 + kLatinAdditional.size())
    near = kLatinAdditional[cp - 0x1E00];
  return near == U'?' ? -1 : CodePointToCp1252(near);
}

// Joins a mark onto the letter just written, when Windows-1252 has the joined letter.
void JoinMark(std::string& out, char32_t mark) {
  if (out.empty()) return;
  char32_t base = Cp1252ToCodePoint(static_cast<unsigned char>(out.back()));
  for (const MarkJoin& j : kMarkJoins) {
    if (j.mark != mark) continue;
    if (size_t at = j.bases.find(base); at != std::u32string_view::npos)
      out.back() = static_cast<char>(CodePointToCp1252(j.joined[at]));
    return;
  }
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (unsigned char c : cp1252) AppendUtf8(out, Cp1252ToCodePoint(c));
  return out;
}

// A letter Windows-1252 lacks becomes its nearest letter there (č -> c, Ł -> L, ǖ -> ü) and a
// combining mark joins the letter before it or is dropped; anything else outside Windows-1252
// (other scripts, symbols) stays "?", as do malformed bytes.
std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    // clang-format off
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += '?'; ++i; continue; }
    // clang-format on
    bool ok = i + static_cast<size_t>(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(utf8[i + k]);
      if ((n & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (n & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    i += 1 + extra;
    if (IsCombiningMark(cp)) {
      JoinMark(out, cp);
      continue;
    }
    int b = FoldToCp1252(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string WideEncodingOf(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.substr(0, 4) == "\xFF\xFE\0\0"sv || bytes.substr(0, 4) == "\0\0\xFE\xFF"sv)
    return "UTF-32";
  if (bytes.substr(0, 2) == "\xFF\xFE"sv || bytes.substr(0, 2) == "\xFE\xFF"sv) return "UTF-16";
  // Without a mark: text of one byte a character has no zero byte, UTF-16 of such text a
  // zero in every second place (low byte first or last).
  const size_t length = std::min<size_t>(bytes.size(), 64) & ~size_t{1};
  if (length < 4) return "";
  for (size_t zeroAt = 0; zeroAt < 2; ++zeroAt) {
    bool pattern = true;
    for (size_t i = 0; i < length && pattern; ++i)
      pattern = (bytes[i] == '\0') == (i % 2 == zeroAt);
    if (pattern) return "UTF-16";
  }
  return "";
}

}  // namespace platform
