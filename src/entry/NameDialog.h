#pragma once
// The rules of the name dialog (frmGetName): a racer's name typed as last name and first
// names and handed back in the stored form (last name in capitals, one blank, first names
// in proper case, the blanks inside each part as "~"), or the choice of the points-list
// picker instead ("!Pick!List!" in EnteredName). The window only shows and collects.
#include <string>

namespace entry {

// The window opens on its two choice buttons (a points list in use and no name given);
// otherwise on the name boxes.
bool NameDialogOpensOnChoice();
// EnteredName split at its first blank: the trimmed last name and first names.
void SplitEnteredName(std::string& lastName, std::string& firstNames);

// The last-name box: on focus "~" shows as blanks; on leaving trimmed, in capitals, the
// blanks as "~", trimmed again.
std::string LastNameForEdit(const std::string& text);
std::string LastNameLeft(const std::string& text);
// The first-name box: on focus trimmed and in capitals; on leaving in proper case, trimmed.
std::string FirstNamesForEdit(const std::string& text);
std::string FirstNamesLeft(const std::string& text);

// Next: false after message 4510 when either part is empty; otherwise EnteredName is the
// stored form of the two parts.
bool AcceptEnteredName(const std::string& lastName, const std::string& firstNames);
// "Manually Enter Names": the values of the other boxes of the record and the seven
// discipline seed points and the ski cross rank (fields 27 to 34) become a single blank.
void ManualNameEntryChosen();

}  // namespace entry
