#pragma once
// The numbered texts in the current language, and the cached common button captions.
// The table is data: src/resources/strings.tsv, one line a number (number, TAB, English, TAB,
// French; UTF-8 in the repository; "#" starts a comment line; texts verbatim, no escapes), embedded
// into the program at build time (cmake/EmbedFile.cmake) and converted to Windows-1252 on load.
// tests/common/StringTableTest fails on a number without its French twin or a number given twice.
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
