#pragma once
// The five page settings of each report code (font size, top lines, left margin,
// orientation, bold), kept in section "Settings" of the settings store under the code
// followed by "SzeFnt", "TopPge", "LftMrg", "PgeOrn" and "FntBld", and their defaults.
// Values are stored as plain decimal texts: 9 as "9", 9.5 as "9.5", 0.5 as ".5".
#include <string>
#include <vector>

namespace reports {

struct PageDefaults {
  const char* code;
  float fontSize;
  float leftMargin;
  int topLines;
  int orientation;
  int bold;
};

// The 18 report codes with their defaults, in the order the start-up applies them.
const std::vector<PageDefaults>& PageDefaultTable();

// True, with the five values set, when all five keys of the code hold text; otherwise
// false and the outputs stay as they were.
bool LoadPageSettings(const std::string& code, float& fontSize, float& leftMargin, int& topLines,
                      int& orientation, int& bold);
// Writes the five keys in the order SzeFnt, TopPge, LftMrg, PgeOrn, FntBld.
void SavePageSettings(const std::string& code, float fontSize, float leftMargin, int topLines,
                      int orientation, int bold);

// The start-up rule, for every code in table order: when a key is missing, or the stored
// font size is not the default one, all five defaults are written. A user's other choices
// (the top lines of the preferences) survive. Leaves the page-setting globals as the last
// load left them.
void ApplyPageDefaults();

// A setting value as stored ("9.5", ".5", "-.25").
std::string PageSettingText(float value);
// A stored text read back: leading number, rounded to an integer with halves to even.
int RoundHalfEven(double value);

}  // namespace reports
