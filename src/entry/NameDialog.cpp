/*
 * Converts a racer's name between its stored form and the two boxes of the dialog, with
 * EnteredName carrying it in and out. SplitEnteredName supplies the boxes, the ForEdit and Left
 * functions reshape a box as it gains and loses the focus, and AcceptEnteredName joins the parts
 * again. Inner blanks are held as "~" so that the first blank always separates last name from
 * first names.
 */
#include "entry/NameDialog.h"

#include <algorithm>

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFields.h"

namespace entry {

namespace {

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

bool NameDialogOpensOnChoice() { return EnteredName.empty() && PointsDbInUse; }

void SplitEnteredName(std::string& lastName, std::string& firstNames) {
  lastName.clear();
  firstNames.clear();
  if (EnteredName.empty()) return;
  const size_t blank = EnteredName.find(' ');
  lastName = common::TrimStr(EnteredName.substr(0, blank));
  // Without a blank the whole text is the last name and the first names stay empty.
  if (blank != std::string::npos) firstNames = common::TrimStr(EnteredName.substr(blank + 1));
}

std::string LastNameForEdit(const std::string& text) { return Replaced(text, '~', ' '); }

std::string LastNameLeft(const std::string& text) {
  return common::TrimStr(Replaced(common::UCase(common::TrimStr(text)), ' ', '~'));
}

std::string FirstNamesForEdit(const std::string& text) {
  return common::UCase(common::TrimStr(text));
}

std::string FirstNamesLeft(const std::string& text) {
  return common::TrimStr(common::ProperCase(text));
}

bool AcceptEnteredName(const std::string& lastName, const std::string& firstNames) {
  if (common::TrimStr(lastName).empty() || common::TrimStr(firstNames).empty()) {
    common::QueryBox(common::GetResString(4510), common::GetResString(1102),
                     common::GetResString(1082));
    return false;
  }
  // The leaving rules are applied again, so the result does not depend on the boxes having been
  // left: "van dyk" and "anna" give "VAN~DYK Anna".
  EnteredName = Replaced(LastNameLeft(lastName), ' ', '~') + " " +
                Replaced(FirstNamesLeft(firstNames), ' ', '~');
  return true;
}

void ManualNameEntryChosen() {
  // Starts at 2 because the first box keeps its value.
  for (int i = 2; i <= racefile::ActiveFieldCount && i < racefile::kFieldRows; ++i) {
    const int k = racefile::iFLD[static_cast<size_t>(i)][0];
    if (k >= 1 && k < racefile::kFieldRows) racefile::cFLD[static_cast<size_t>(k)][1] = " ";
  }
  for (int k = racefile::rf::SeedDH; k <= racefile::rf::SxSeedRank; ++k)
    racefile::cFLD[static_cast<size_t>(k)][1] = " ";
}

}  // namespace entry
