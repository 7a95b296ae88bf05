/*
 * Turns the choices of the two option windows into shared flags and one-letter options. The copy
 * flags decide whether anything is copied; the letters can keep older values, so they mean
 * something only while their flag is true. ResetCopyOptions clears both kinds.
 */
#include "racefile/CopyOptions.h"

#include "common/Dialogs.h"
#include "common/StringTable.h"

namespace racefile {

bool CopyHeaderData = false;
std::string HeaderCopyOption;
bool CopyRacerData = false;
std::string RacerCopyOption;
std::string BlankJuryOption;
std::string BlankForerunnerOption;
bool UpdateOptionsCancelled = false;

namespace {

bool AskYes(const std::string& prompt) {
  return common::QueryBox(prompt, common::GetResString(1100), common::GetResString(2142)) == 1;
}

}  // namespace

bool ConfirmCopyOptions(const CopyOptionChoice& choice) {
  CopyHeaderData = false;
  CopyRacerData = false;
  bool declined = false;
  if (choice.copyHeader) {
    CopyHeaderData = true;
    HeaderCopyOption = choice.headerOption == 2 ? "Y" : "N";
    const int text = choice.headerOption == 2 ? 1119 : 1118;
    if (!AskYes(common::GetResString(1117) + ", " + common::GetResString(text))) declined = true;
  }
  // A declined header question skips the racer question, so RacerCopyOption then keeps its earlier
  // value.
  if (!declined && choice.copyRacers) {
    CopyRacerData = true;
    static const char* kOption[] = {"N", "N", "Y", "O", "S"};
    static const int kText[] = {1121, 1121, 1122, 1434, 1591};
    // A racer option outside 1 to 4 counts as 1, which also keeps the index inside both tables;
    // their entry 0 is only padding.
    const int i = choice.racerOption >= 1 && choice.racerOption <= 4 ? choice.racerOption : 1;
    RacerCopyOption = kOption[i];
    if (!AskYes(common::GetResString(1120) + ", " + common::GetResString(kText[i])))
      declined = true;
  }
  if (!declined) return true;
  // One refusal drops both parts, even a header copy already confirmed. The caller may still get
  // true here, so the flags tell it whether to copy.
  CopyHeaderData = false;
  CopyRacerData = false;
  // Leave with nothing to copy, or stay for another choice.
  return AskYes(common::GetResString(1124));
}

void CancelCopyOptions() {
  CopyHeaderData = false;
  CopyRacerData = false;
}

void ConfirmUpdateOptions(bool blankJury, bool blankForerunners) {
  BlankJuryOption = blankJury ? "Y" : "N";
  BlankForerunnerOption = blankForerunners ? "Y" : "N";
  // Clears a cancel left from an earlier use of the window.
  UpdateOptionsCancelled = false;
}

void CancelUpdateOptions() { UpdateOptionsCancelled = true; }

void ResetCopyOptions() {
  CopyHeaderData = false;
  HeaderCopyOption.clear();
  CopyRacerData = false;
  RacerCopyOption.clear();
  BlankJuryOption.clear();
  BlankForerunnerOption.clear();
  UpdateOptionsCancelled = false;
}

}  // namespace racefile
