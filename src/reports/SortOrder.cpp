/*
 * Lets the user arrange the keys that SortOptionsDialog wrote. The constructor reads their letters
 * and shows a button for each; PlaceKey and SwitchDirection then work directly on
 * shell::SortKeyTable, with positionCount telling how many positions are filled. Okay joins the
 * filled positions into a letter string and a direction list for the SRT file. SortKeyFields and
 * the SrtBy flags are not touched, so they match the new order only after LoadSortSettings.
 */
#include "reports/SortOrder.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "session/CalcState.h"

namespace reports {

namespace {

std::string NationText() { return common::GetResString(racefile::FisRules ? 2117 : 2123); }

// The order label of key button k (1..5).
std::string KeyLabel(int key) {
  // Indexes 0 and 1 are placeholders, as key 1 takes its text from NationText, which depends on
  // the rules in force.
  static constexpr int kLabels[6] = {0, 0, 2118, 2158, 2122, 2120};
  return key == 1 ? NationText() : common::GetResString(kLabels[key]);
}

// The direction becomes "A" rather than empty, to agree with caption 2525, which the direction
// buttons show at first.
void ClearPosition(int position) {
  shell::SortKeyTable[static_cast<size_t>(position)][1].clear();
  shell::SortKeyTable[static_cast<size_t>(position)][2] = "A";
}

}  // namespace

SortOrderDialog::SortOrderDialog() {
  caption = common::GetResString(2155);
  description = common::GetResString(2156);
  orderTitle = common::GetResString(2159);
  cmdOrder[1].caption = "&" + NationText();
  cmdOrder[2].caption = "&" + common::GetResString(2118);
  cmdOrder[3].caption = common::GetResString(2157);
  cmdOrder[4].caption = "&" + common::GetResString(2122);
  cmdOrder[5].caption = "&" + common::GetResString(2120);
  cmdRedo.caption = common::GetResString(1095);
  cmdOkay.caption = common::GetResString(1082);
  cmdCancel.caption = common::GetResString(1013);
  cmdOrder[0].visible = lblOrder[0].visible = cmdSort[0].visible = false;

  positionCount = 0;
  for (int p = 1; p <= 5; ++p) {
    ClearPosition(p);
    cmdSort[p].caption = common::GetResString(2525);
    cmdSort[p].visible = false;
  }
  std::string directions;
  // The stored directions are read but not applied: each position starts ascending.
  common::TrapErrors("frmSortOrder", [&] { requiredKeys = ReadSortOptions(directions); });
  // Button k belongs to letter k - 1 of kSortKeyLetters, so a file with "ND" shows buttons 1 and
  // 3.
  for (int k = 1; k <= 5; ++k)
    cmdOrder[k].visible = requiredKeys.find(kSortKeyLetters[k - 1]) != std::string::npos;
}

void SortOrderDialog::Click(const std::string& control) {
  if (!open_) return;
  if (control == "cmdOkay") return Okay();
  if (control == "cmdCancel") return Cancel();
  if (control == "cmdRedo") return Redo();
  const int key = ControlIndex(control, "cmdOrder");
  if (key >= 1 && key <= 5) {
    if (cmdOrder[key].visible && cmdOrder[key].enabled) PlaceKey(key);
    return;
  }
  const int position = ControlIndex(control, "cmdSort");
  if (position >= 1 && position <= 5 && cmdSort[position].visible) SwitchDirection(position);
}

void SortOrderDialog::PlaceKey(int key) {
  // Five positions are all the table holds; a further key is not placed.
  if (positionCount >= 5 || key < 1 || key > 5) return;
  ++positionCount;
  const int p = positionCount;
  // The position counts the clicks and the key picks the letter: a first click on button 2 stores
  // "C" at position 1.
  shell::SortKeyTable[static_cast<size_t>(p)][1] = std::string(1, kSortKeyLetters[key - 1]);
  lblOrder[p].caption = KeyLabel(key);
  cmdSort[p].visible = true;
}

void SortOrderDialog::SwitchDirection(int position) {
  if (position < 1 || position > 5) return;
  std::string& direction = shell::SortKeyTable[static_cast<size_t>(position)][2];
  // The caption doubles as the state: 2524 stands for descending, 2525 for ascending. Caption and
  // direction must therefore change together, here and in Redo.
  if (cmdSort[position].caption == common::GetResString(2524)) {
    direction = "A";
    cmdSort[position].caption = common::GetResString(2525);
  } else {
    direction = "D";
    cmdSort[position].caption = common::GetResString(2524);
  }
}

void SortOrderDialog::Redo() {
  for (int p = 1; p <= 5; ++p) {
    ClearPosition(p);
    lblOrder[p].caption.clear();
    cmdSort[p].visible = false;
    cmdSort[p].caption = common::GetResString(2525);
  }
  // The next key goes to position 1 again. The required keys and their buttons stay as they were.
  positionCount = 0;
}

void SortOrderDialog::Okay() {
  if (!open_) return;
  std::string keys, directions;
  // The comma goes before each direction but the first, so direction n belongs to letter n: nation
  // ascending and then category descending give "ND" and "A,D".
  for (int p = 1; p <= positionCount; ++p) {
    keys += shell::SortKeyTable[static_cast<size_t>(p)][1];
    if (p > 1) directions += ",";
    directions += shell::SortKeyTable[static_cast<size_t>(p)][2];
  }
  // Only the five key letters have buttons, so only they can be required.
  for (const char* k = kSortKeyLetters; *k; ++k) {
    // The first required letter not yet placed brings the message and returns with the dialog
    // still open, so the user can go on placing keys.
    if (requiredKeys.find(*k) == std::string::npos || keys.find(*k) != std::string::npos) continue;
    common::QueryBox(common::GetResString(1155), common::GetResString(1101), "",
                     common::GetResString(1082));
    return;
  }
  common::TrapErrors("frmSortOrder", [&] { WriteSortOptions(keys, directions); });
  open_ = false;
}

// Keys already placed stay in shell::SortKeyTable; only the file is unchanged.
void SortOrderDialog::Cancel() {
  if (!open_) return;
  results::RptCancel = true;
  open_ = false;
}

void ShowSortOrder() {
  SortOrderDialog dialog;
  ShowOptionDialog(dialog);
}

}  // namespace reports
