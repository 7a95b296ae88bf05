/*
 * Runs the sort dialog on the global flags of this module. The caller sets the SrtOffer and
 * SrtAllow flags first; the constructor turns them and the stored mode into control states, Click
 * changes those, and Okay alone carries them over into SrtByCode, the SrtBy flags, the settings
 * and the SRT file. Since the flags outlive the dialog, ChosenGrouping can read them later.
 */
#include "reports/SortOptions.h"

#include "common/Errors.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"

namespace reports {

bool SrtByNation = false;
bool SrtByClub = false;
bool SrtByCategory = false;
bool SrtByGroup = false;
bool SrtByBirthYear = false;

bool SrtOfferName = false;
bool SrtOfferPoints = false;
bool SrtOfferBib = false;
bool SrtAllowNation = false;
bool SrtAllowClub = false;
bool SrtAllowCategory = false;
bool SrtAllowGroup = false;
bool SrtAllowBirthYear = false;
bool SrtCompetitorList = false;
std::string SrtByCode;

void ResetSortState() {
  SrtByNation = SrtByClub = SrtByCategory = SrtByGroup = SrtByBirthYear = false;
}

namespace {

enum Key { kN, kC, kD, kG, kB };

// In key-box order, as are the Key values, kSortKeyLetters and the arrays allowed and flags; a new
// or moved key has to change in all of them.
constexpr int kKeyCaptions[5] = {2508, 2509, 2510, 2527, 2511};

}  // namespace

SortOptionsDialog::SortOptionsDialog() {
  caption = common::GetResString(2505);
  // With neither option offered both are switched on. This writes the global flags, so Okay sees
  // the same offer.
  if (!SrtOfferName && !SrtOfferPoints) SrtOfferName = SrtOfferPoints = true;
  optNat.caption = common::GetResString(2506);
  OptPts.caption = common::GetResString(2507);
  OptBib.caption = common::GetResString(2531);
  for (int i = 0; i < 5; ++i) chkSort[i].caption = common::GetResString(kKeyCaptions[i]);
  cmdOkay.caption = common::GetResString(1082);
  cmdCancel.caption = common::GetResString(1013);
  OptBib.visible = SrtOfferBib;
  optNat.visible = SrtOfferName;
  OptPts.visible = SrtOfferPoints;
  if (!racefile::FisRules) chkSort[kN].caption = common::GetResString(2512);
  // Cleared at opening, so that an earlier cancel is not taken for one of this dialog.
  results::RptCancel = false;

  primaryMode = platform::GetSetting(common::kProgramTitle, "OptSrt", "SrtBy", "");
  if (primaryMode.empty()) primaryMode = "OTH";
  if (primaryMode == "PTS") {
    Select(OptPts);
  } else if (primaryMode == "STR" || primaryMode == "FIN") {
    optNat.caption = common::GetResString(2513);
    Select(optNat);
  } else {
    Select(optNat);  // a stored "BIB" too
  }
  // These two blocks come after the stored mode is applied, because an option standing alone must
  // win over it. At most one of them runs, as the constructor has ruled out that both offers are
  // off.
  if (!SrtOfferName) {
    Select(OptPts);
    OptPts.enabled = false;
    OptPts.caption = common::GetResString(2191);
  }
  if (!SrtOfferPoints) {
    Select(optNat);
    optNat.enabled = false;
  }

  const bool allowed[5] = {SrtAllowNation, SrtAllowClub, SrtAllowCategory, SrtAllowGroup,
                           SrtAllowBirthYear};
  // The boxes start unchecked at each opening; the letters saved under "Options" are not read back
  // here.
  for (int i = 0; i < 5; ++i) {
    chkSort[i].value = false;
    chkSort[i].enabled = allowed[i];
  }
}

void SortOptionsDialog::Select(OptionControl& option) {
  optNat.value = OptPts.value = OptBib.value = false;
  option.value = true;
}

void SortOptionsDialog::Click(const std::string& control) {
  if (!open_) return;
  if (control == "cmdOkay") return Okay();
  if (control == "cmdCancel") return Cancel();
  auto clickable = [](const OptionControl& c) { return c.visible && c.enabled; };
  if (control == "optNat" && clickable(optNat)) {
    Select(optNat);
    if (!SrtCompetitorList) return;
    // By name the first key would repeat the printed column's order: nation under FIS
    // rules, else club.
    if (racefile::FisRules && RptIncNation && SrtAllowNation) chkSort[kN].value = false;
    if (!racefile::FisRules && RptIncClub && SrtAllowClub) chkSort[kC].value = false;
  } else if (control == "OptPts" && clickable(OptPts)) {
    Select(OptPts);
    if (!SrtCompetitorList) return;
    // The reverse of the name rule: by points, the box is cleared when its column is not printed.
    if (racefile::FisRules && !RptIncNation) chkSort[kN].value = false;
    if (!racefile::FisRules && !RptIncClub) chkSort[kC].value = false;
  } else if (control == "OptBib" && clickable(OptBib)) {
    Select(OptBib);
  } else {
    const int box = ControlIndex(control, "chkSort");
    if (box < 0 || box > 4 || !clickable(chkSort[box])) return;
    chkSort[box].value = !chkSort[box].value;
  }
}

void SortOptionsDialog::Okay() {
  if (!open_) return;
  // "OTH" remains when no test below applies, as when points alone are offered: "PTS" needs both
  // offers. The name option gives back the mode read at opening, so a stored "STR" stays "STR".
  std::string mode = "OTH";
  if (SrtOfferName && SrtOfferPoints && OptPts.value) mode = "PTS";
  if (SrtOfferName && optNat.value) mode = primaryMode;
  if (SrtOfferBib && OptBib.value) mode = "BIB";
  SrtByCode = mode;
  platform::SaveSetting(common::kProgramTitle, "OptSrt", "SrtBy", mode);

  // Must come before the loop, which only sets flags; a key chosen last time and now unchecked
  // would otherwise stay on.
  ResetSortState();
  bool* const flags[5] = {&SrtByNation, &SrtByClub, &SrtByCategory, &SrtByGroup, &SrtByBirthYear};
  std::string letters;
  for (int i = 0; i < 5; ++i) {
    if (!chkSort[i].value) continue;
    *flags[i] = true;
    // Letters follow the box order, not the order of clicks: boxes 0 and 2 give "ND".
    letters += kSortKeyLetters[i];
  }
  platform::SaveSetting(common::kProgramTitle, "OptSrt", "Options", letters);
  // The directions stay empty here; SortOrderDialog writes them with the final key order.
  if (RptActive) common::TrapErrors("frmOptSrt", [&] { WriteSortOptions(letters, ""); });
  open_ = false;
}

void SortOptionsDialog::Cancel() {
  if (!open_) return;
  results::RptCancel = true;
  open_ = false;
}

void ShowSortOptions() {
  SortOptionsDialog dialog;
  ShowOptionDialog(dialog);
}

void ResetSortOptions() {
  ResetSortState();
  SrtOfferName = SrtOfferPoints = SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = false;
  SrtCompetitorList = false;
  SrtByCode.clear();
}

// The values are matched by position, so they must follow the member order of SortGrouping.
// SrtByGroup is not passed on.
racefile::SortGrouping ChosenGrouping() {
  return {true, SrtByNation, SrtByClub, SrtByCategory, SrtByBirthYear};
}

}  // namespace reports
