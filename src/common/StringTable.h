#pragma once
// The numbered texts in the current language, and the cached common button captions.
#include <string>
#include <string_view>

namespace common {

// The settings store's program title.
inline constexpr const char* kProgramTitle = "Trivenko";

extern int LangIndex;         // 0 English, 1 French, 2 German (no texts: falls back)
extern std::string LangList;  // digits of the languages offered, e.g. "01"

extern std::string CapOkay, CapCancel, CapYes, CapNo, CapRetry, CapAbort, CapIgnore;

// Text number + 10000 x LangIndex; a missing one tells the operator and gives "".
std::string GetResString(double number);
std::string GetResString(const std::string& numberText);

// True when the table holds this exact number (no language offset, no message).
bool HasResText(int tableNumber);

bool CheckLanguage(int number);
void LoadButtonCaptions();

// Parses a string table in its file form (number TAB English TAB French per line, "#"
// comments) into the live table; the program and the tests use the embedded one.
void LoadStringTable(std::string_view tsvUtf8);

// English and back to the embedded table (tests call it between cases).
void ResetLanguageState();

}  // namespace common
