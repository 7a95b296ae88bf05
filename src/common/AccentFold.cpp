#include "common/AccentFold.h"

namespace common {

std::string FoldAccents(std::string text) {
  // Plain letters of 0xC0..0xFF in Windows-1252 order; '\0' marks the signs (x and /).
  static constexpr char kPlain[] =
      "AAAAAAACEEEEIIII"    // C0..CF
      "DNOOOOO\0OUUUUYTs"   // D0..DF
      "aaaaaaaceeeeiiii"    // E0..EF
      "dnooooo\0ouuuuyty";  // F0..FF
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0xC0) {
      if (const char plain = kPlain[c - 0xC0]; plain != '\0') ch = plain;
    } else if (c == 0x8A) {
      ch = 'S';
    } else if (c == 0x9A) {
      ch = 's';
    } else if (c == 0x8E) {
      ch = 'Z';
    } else if (c == 0x9E) {
      ch = 'z';
    } else if (c == 0x9F) {
      ch = 'Y';
    }
  }
  return text;
}

}  // namespace common
