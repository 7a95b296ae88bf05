#pragma once
// The field help texts of the entry form and the seed-points window, wrapped once at load
// to the help box's 31 columns, and the two wrapping routines.
#include <array>
#include <string>

namespace shell {

constexpr int kFieldHelpCount = 91;  // help numbers 0..90: texts 1500..1590
constexpr int kFieldHelpWidth = 31;
constexpr int kFieldHelpSlot = 256;  // every entry is this long, blank-filled

extern std::array<std::string, kFieldHelpCount> FieldHelpTexts;

// (Re)builds FieldHelpTexts in the current language. A help number without a text of its
// own gets text 1500 "Help Not Available".
void LoadFieldHelpTexts();

// The help text of help number n (0 .. 90), the table built again first when it was built
// in another language than the one in use, so help follows a language change at once.
const std::string& FieldHelpText(int n);

// Breaks the text at every "<CR>" marker and, when width > 0, word-wraps each part; the
// lines are joined with CR LF.
std::string WrapText(const std::string& text, int width);

// Breaks the text at blanks into lines of at most width characters joined with CR LF; a
// word longer than the line is cut at the width.
std::string WordWrapLine(const std::string& text, int width);

// Every entry empty (tests).
void ResetFieldHelp();

}  // namespace shell
