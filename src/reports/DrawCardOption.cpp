/*
 * Lets the user choose the one or two disciplines whose points go on a label. DP1 and DP2 carry
 * data both ways: the constructor takes the race's own code from DP1, and Okay or Cancel
 * overwrites both, so DP1 must be set before the dialog is built. First options 1 to 6 pair with
 * second options 11 to 16, ten apart, and the click handling keeps one discipline from being
 * chosen in both groups.
 */
#include "reports/DrawCardOption.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"
#include "racefile/HeaderFile.h"

namespace reports {

std::string DP1;
std::string DP2;

namespace {

// The index is the option number of the first group; slot 0 is empty because the options count
// from 1.
constexpr const char* kCodes[7] = {"", "DH", "SL", "GS", "SG", "SC", "KK"};

bool International() { return racefile::RaceLevel == "FIS"; }

bool IsFirst(int option) { return option >= 1 && option <= 6; }
bool IsSecond(int option) { return option >= 10 && option <= 16; }

}  // namespace

std::string DrawCardCode(const std::string& raceDiscipline) {
  const std::string& d = raceDiscipline;
  if (d == " D" || d == "DH") return "DH";
  if (d == " S" || d == "SL") return "SL";
  if (d == " G" || d == "GS") return "GS";
  if (d == "SG" || d == "SC" || d == "AC" || d == "KK") return d;
  return "";
}

DrawCardDialog::DrawCardDialog() {
  caption = "Include Points";
  instruction = common::GetResString(1420);
  frame1 = common::GetResString(1421);
  frame2 = common::GetResString(1422);
  cmdOkay.caption = common::GetResString(1082);
  cmdCancel.caption = common::GetResString(1013);
  // Hides all 17 slots first, so 0 and 7 to 9, which have no option, stay hidden.
  for (auto& option : OptDisc) option.visible = false;
  for (int k = 1; k <= 6; ++k) {
    OptDisc[k].visible = OptDisc[k + 10].visible = true;
    OptDisc[k].caption = OptDisc[k + 10].caption = kCodes[k];
  }
  OptDisc[10].visible = true;
  OptDisc[10].caption = common::GetResString(1423);
  OptDisc[10].value = true;

  ownCode = DP1;
  if (International()) OptDisc[6].enabled = OptDisc[16].enabled = false;
  for (int k = 1; k <= 4; ++k) {
    if (ownCode != kCodes[k]) continue;
    OptDisc[k].value = true;
    // The race's own discipline starts as the first choice, so its twin in the second group is
    // locked.
    OptDisc[k + 10].enabled = false;
  }
  if (ownCode == "SC" || ownCode == "AC") {
    // One option serves both combined codes, so its caption has to follow the race.
    OptDisc[5].caption = OptDisc[15].caption = ownCode;
    OptDisc[5].value = true;
    OptDisc[15].enabled = false;
  }
  if (ownCode == "KK") {
    if (!International()) {
      OptDisc[6].value = true;
      OptDisc[16].enabled = false;
    } else {
      OptDisc[6].value = false;
      OptDisc[6].enabled = false;
    }
  }
}

std::string DrawCardDialog::CodeOf(int option) const {
  // Option 13 becomes 3 and gives "GS"; option 10 becomes 0 and gives the empty text.
  const int k = option >= 10 ? option - 10 : option;
  if (k < 1 || k > 6) return "";
  // Outside combined races the combined option reads "SC" and gives "SC": an empty code
  // would tell the labels writer the dialog was cancelled.
  if (k == 5) return ownCode == "AC" ? "AC" : "SC";
  return kCodes[k];
}

void DrawCardDialog::Click(const std::string& control) {
  if (!open_) return;
  if (control == "cmdOkay") return Okay();
  if (control == "cmdCancel") return Cancel();
  const int option = ControlIndex(control, "OptDisc");
  // The range test stands before the array access, so an index outside both groups never reaches
  // OptDisc.
  if (!(IsFirst(option) || IsSecond(option)) || !OptDisc[option].enabled) return;
  if (IsFirst(option)) return ChooseFirst(option);
  for (int k = 10; k <= 16; ++k) OptDisc[k].value = k == option;
}

void DrawCardDialog::ChooseFirst(int option) {
  if (!IsFirst(option)) return;
  // If the new first choice was the second one, the second falls back to none: with 12 set,
  // choosing 2 clears 12 and sets 10.
  if (OptDisc[option + 10].value) {
    OptDisc[option + 10].value = false;
    OptDisc[10].value = true;
  }
  for (int k = 1; k <= 6; ++k) OptDisc[k].value = k == option;
  for (int k = 11; k <= 15; ++k) OptDisc[k].enabled = true;
  if (!International()) OptDisc[16].enabled = true;
  // Must follow the enabling above, which would otherwise unlock this twin again.
  OptDisc[option + 10].enabled = false;
}

void DrawCardDialog::Okay() {
  if (!open_) return;
  DP1.clear();
  DP2.clear();
  for (int k = 1; k <= 6; ++k)
    if (OptDisc[k].value) DP1 = CodeOf(k);
  // Starts at 11, so option 10 leaves DP2 empty.
  for (int k = 11; k <= 16; ++k)
    if (OptDisc[k].value) DP2 = CodeOf(k);
  // For an own code of "SL", "GS" with "SL" is accepted, while "GS" with "SG" brings the message
  // and leaves the dialog open. The test uses ownCode because DP1 has been overwritten by now.
  if (DP1 == ownCode || DP2 == ownCode) {
    open_ = false;
    return;
  }
  common::QueryBox(common::GetResString(1440), common::GetResString(1102), "",
                   common::GetResString(1082));
}

void DrawCardDialog::Cancel() {
  if (!open_) return;
  DP1.clear();
  DP2.clear();
  open_ = false;
}

void ShowDrawCardOption() {
  DrawCardDialog dialog;
  ShowOptionDialog(dialog);
}

void ResetDrawCardOption() {
  DP1.clear();
  DP2.clear();
}

}  // namespace reports
