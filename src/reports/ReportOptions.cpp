/*
 * Lets the operator choose the optional report columns and works out the name column's width from
 * the result. The constructor reads the column flags as permissions and the stored letters as
 * checks; Okay then overwrites the same flags with the choice, passes five of them on to the
 * SrtAllow flags and stores the letters again. A caller therefore has to set its flags anew before
 * each show, and call NameFieldWidth only afterwards.
 */
#include "reports/ReportOptions.h"

#include "common/Errors.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "session/CalcState.h"

namespace reports {

bool RptIncNation = false;
bool RptIncClub = false;
bool RptIncCategory = false;
bool RptIncGroup = false;
bool RptIncBirthYear = false;
bool RptIncZeroCards = false;
bool RptBlankNoPoints = false;
bool RptIncSeedPoints = false;
bool RptIncCardNo = false;
bool RptIncGender = false;
bool RptIncBib = false;
bool RptOfferBlankNoPoints = false;
bool RptOfferSeedPoints = false;
bool RptOfferZeroCards = false;

namespace {

// Box indexes, in step with kReportColumnLetters, kBoxCaptions and the flags array in Okay;
// reordering one means reordering all four.
enum Box { kN, kC, kD, kG, kB, kP, kS, kZ, kX, kY };

constexpr int kBoxCaptions[10] = {2523, 2522, 2516, 2519, 2517, 2518, 2526, 2528, 2529, 2530};

std::string StoredLetters() {
  return platform::GetSetting(common::kProgramTitle, "OptRpt", "Options", "");
}

void StoreLetters(const std::string& letters) {
  platform::SaveSetting(common::kProgramTitle, "OptRpt", "Options", letters);
}

bool Has(const std::string& letters, char letter) {
  return letters.find(letter) != std::string::npos;
}

}  // namespace

ReportOptionsDialog::ReportOptionsDialog() {
  caption = common::GetResString(2515);
  for (int i = 0; i < 10; ++i) ChkRpt[i].caption = common::GetResString(kBoxCaptions[i]);
  if (!racefile::FisRules) ChkRpt[kN].caption = common::GetResString(2521);
  cmdOkay.caption = common::GetResString(1082);
  cmdCancel.caption = common::GetResString(1013);
  results::RptCancel = false;

  const bool league = racefile::RaceLevel == "LGR";
  ChkRpt[kS].visible = RptOfferSeedPoints;
  ChkRpt[kZ].visible = RptOfferZeroCards;
  ChkRpt[kX].visible = league;
  ChkRpt[kY].visible = league || (common::IsRecreationalRace(racefile::RaceCodex) &&
                                  common::TrimStr(racefile::RaceGender) == "B");

  std::string letters = common::TrimStr(StoredLetters());
  RptIncCardNo = false;
  // A missing X is added at every opening, so box X comes up checked even if it was cleared last
  // time. Outside league races the box is hidden, yet Okay still sets RptIncCardNo from it.
  if (!Has(letters, 'X')) letters += "X";
  RptIncGroup = true;
  if (league) {
    // League lists always carry the group (the team): box G is checked and locked.
    if (!Has(letters, 'G')) letters += "G";
    // For a league the caller's club flag is overridden, so box C can be changed.
    RptIncGroup = false;
    RptIncClub = true;
  }
  // Stored before anything is chosen, so letters added above remain even after Cancel.
  StoreLetters(letters);

  for (int i = 0; i < 10; ++i) ChkRpt[i].value = Has(letters, kReportColumnLetters[i]);
  ChkRpt[kN].enabled = RptIncNation;
  ChkRpt[kC].enabled = RptIncClub;
  ChkRpt[kD].enabled = RptIncCategory;
  ChkRpt[kG].enabled = RptIncGroup;
  ChkRpt[kB].enabled = RptIncBirthYear;
  ChkRpt[kZ].enabled = RptIncZeroCards;
  ChkRpt[kP].enabled = RptOfferBlankNoPoints;
}

void ReportOptionsDialog::Click(const std::string& control) {
  if (!open_) return;
  if (control == "cmdOkay") return Okay();
  if (control == "cmdCancel") return Cancel();
  const int box = ControlIndex(control, "ChkRpt");
  if (box < 0 || box > 9 || !ChkRpt[box].visible || !ChkRpt[box].enabled) return;
  ChkRpt[box].value = !ChkRpt[box].value;
}

void ReportOptionsDialog::Okay() {
  if (!open_) return;
  // Hidden and locked boxes count by their check like the others.
  bool* const flags[10] = {&RptIncNation,    &RptIncClub,       &RptIncCategory,   &RptIncGroup,
                           &RptIncBirthYear, &RptBlankNoPoints, &RptIncSeedPoints, &RptIncZeroCards,
                           &RptIncCardNo,    &RptIncGender};
  std::string letters;
  for (int i = 0; i < 10; ++i) {
    *flags[i] = ChkRpt[i].value;
    if (ChkRpt[i].value) letters += kReportColumnLetters[i];
  }
  SrtAllowNation = RptIncNation;
  SrtAllowClub = RptIncClub;
  SrtAllowCategory = RptIncCategory;
  SrtAllowGroup = RptIncGroup;
  SrtAllowBirthYear = RptIncBirthYear;
  StoreLetters(letters);
  // The race's file is written only while a report command runs. If that fails the report is
  // cancelled, though the flags and the stored letters already hold the new choice.
  if (RptActive && !common::TrapErrors("frmOptRpt", [&] { WriteIncludeOptions(letters); }))
    results::RptCancel = true;
  open_ = false;
  RptOfferSeedPoints = false;
}

void ReportOptionsDialog::Cancel() {
  if (!open_) return;
  results::RptCancel = true;
  open_ = false;
  RptOfferSeedPoints = false;
}

void ShowReportOptions() {
  ReportOptionsDialog dialog;
  ShowOptionDialog(dialog);
}

// With maxWidth 80, usedColumns 30 and only nation and club on, usedColumns becomes 42, 37 columns
// stay free, the name gets 37 and the line is 80 wide. usedColumns is added to in place, so a
// second call with the same variable counts the columns twice.
int NameFieldWidth(int maxWidth, int& nameWidth, int& usedColumns, bool withSeedPoints) {
  if (RptIncCategory) usedColumns += 4;
  if (RptIncNation) usedColumns += 6;
  if (RptIncClub) usedColumns += 6;
  if (RptIncGroup) usedColumns += entry::GroupWidth + 1;
  if (RptIncBirthYear) usedColumns += 5;
  if (RptIncGender) usedColumns += 2;
  if (RptIncSeedPoints && withSeedPoints) usedColumns += 7;
  const int freeWidth = maxWidth - (usedColumns + 1);
  nameWidth = freeWidth >= 40 ? 40 : freeWidth >= 32 ? freeWidth : 32;
  return nameWidth + usedColumns + 1;
}

// The letters in the user's settings are left alone, so the next dialog still opens with them.
void ResetReportOptions() {
  RptIncNation = RptIncClub = RptIncCategory = RptIncGroup = RptIncBirthYear = false;
  RptIncZeroCards = RptBlankNoPoints = RptIncSeedPoints = RptIncCardNo = RptIncGender = false;
  RptIncBib = false;
  RptOfferBlankNoPoints = RptOfferSeedPoints = RptOfferZeroCards = false;
}

}  // namespace reports
