#pragma once
// Text in memory is single-byte Windows-1252; these convert at the boundary to UTF-8.
// Windows-1252 is kept inside because the record layouts count bytes and the files travel to and
// from Windows machines; only windows (platform/QtText.h) and the UTF-8 writer convert. Every
// conversion into Windows-1252 (points lists, typed text, UTF-8 files read) goes through
// Utf8ToCp1252, which folds a letter Windows-1252 lacks to its nearest letter (canonical
// decomposition without the marks it lacks, and a small table for letters that do not decompose:
// Ł -> L, đ -> d, ı -> i), joins a combining mark onto the letter before it where Windows-1252 has
// the joined letter, and leaves "?" only for what has no letter (other scripts, symbols).
#include <string>
#include <string_view>

namespace platform {

// Every byte maps to one code point; the five bytes Windows-1252 leaves unassigned
// (81, 8D, 8F, 90, 9D) map to the C1 controls of the same value, so all 256 round-trip.
std::string Cp1252ToUtf8(std::string_view cp1252);

// A letter Windows-1252 lacks becomes its nearest letter there; other characters outside
// Windows-1252 and malformed UTF-8 bytes become "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Code point of a Windows-1252 byte, and the byte of a code point (-1 when none).
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t cp);

// The name of a text encoding of two or four bytes a character that the file's bytes are in
// ("UTF-16", "UTF-32"): by its byte-order mark, or UTF-16 by the zero byte in every other
// place of its start. "" for single-byte text and UTF-8, which the program reads.
std::string WideEncodingOf(std::string_view bytes);

}  // namespace platform
