#pragma once
// Small text routines over Windows-1252 byte texts: trimming, tests, fields and tokens,
// casing, centring, name splitting, hot keys, the output character set and XML escaping.
// Positions count from 1; 0 means not found. The headless flag and pauses are in
// common/Headless, the recreational-race test in common/RecreationalRace.
#include <string>
#include <utility>
#include <vector>

namespace common {

// Upper- and lower-casing of Windows-1252 texts, accented letters included.
char UCaseChar(char c);
char LCaseChar(char c);
std::string UCase(std::string text);
std::string LCase(std::string text);

std::string TrimStr(const std::string& text);
std::string CenterText(const std::string& text, int width, int pad);
// Right-aligned with blanks in the width; a longer text stays whole.
std::string PadLeft(const std::string& text, size_t width);
bool IsNumericText(const std::string& text, bool colonAllowed, bool minusAnywhere);
bool HasNoLowerCase(const std::string& text, bool fullStopAllowed);
int CountOccurrences(const std::string& text, const std::string& find);
int LastPos(const std::string& text, const std::string& find);
int LastCharPos(const std::string& character, const std::string& text);
std::string NextToken(std::string& text, const std::string& delimiter);
std::string NextField(int& position, const std::string& text, std::string& delimiter,
                      const std::string& quoteChar = "");
std::vector<std::string> SplitNonEmpty(const std::string& text, const std::string& delimiter);
// Every piece between separators, empty ones included ("a--b" -> "a", "", "b").
std::vector<std::string> SplitAt(const std::string& text, char separator);
std::string StripLeadingZeros(const std::string& text);
std::string StripHotKeys(const std::string& text);
std::string ProperCase(const std::string& text);
void SplitRacerName(const std::string& fullName, std::string& lastName, std::string& firstName);
template <typename T>
void SwapValues(T& a, T& b) {
  std::swap(a, b);
}
bool IsAllowedChar(char c);
std::string KeepAllowedChars(const std::string& text);
std::string XmlEscape(const std::string& text, bool attribute = false);

}  // namespace common
