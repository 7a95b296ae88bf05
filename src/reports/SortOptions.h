#pragma once
// The sort options of the printed lists, chosen in frmOptSrt: the sort mode (SrtByCode:
// "LST" by name, "PTS" by points, "BIB" by bib, "STR" by start position, "OTH" the
// report's own order) and the optional keys nation, club, category, group and birth year,
// as the chosen-key flags SrtBy... (which also make the group key of sorted racer lists).
//
// The caller sets which mode options are offered (SrtOffer...), which keys may be chosen
// (SrtAllow..., normally left by the report options dialog), SrtCompetitorList for the
// competitor list's click rules, and, when the name option is offered, its primary mode
// under "OptSrt"/"SrtBy"; it then tests results::RptCancel. OK saves the mode under
// "OptSrt"/"SrtBy", the checked keys under "OptSrt"/"Options" and, while RptActive, writes
// them as the race's SRT file (no key: the file is removed).
#include <array>
#include <string>

#include "racefile/RacerRecord.h"
#include "reports/OptionDialogs.h"

namespace reports {

// The chosen keys.
extern bool SrtByNation;
extern bool SrtByClub;
extern bool SrtByCategory;
extern bool SrtByGroup;
extern bool SrtByBirthYear;

// Every chosen-key flag false.
void ResetSortState();

extern bool SrtOfferName;    // the name (or start position) option is shown
extern bool SrtOfferPoints;  // the points (or finish position) option is shown
extern bool SrtOfferBib;     // the bib option is shown
extern bool SrtAllowNation;  // key boxes enabled
extern bool SrtAllowClub;
extern bool SrtAllowCategory;
extern bool SrtAllowGroup;
extern bool SrtAllowBirthYear;
// The dialog serves the competitor list (other modules: CompetitorSortMode).
extern bool SrtCompetitorList;
extern std::string SrtByCode;  // the mode chosen last; empty at start

// The key letters in key-box order.
inline constexpr const char* kSortKeyLetters = "NCDGB";

// frmOptSrt: created anew for every show; the constructor runs the opening rules.
class SortOptionsDialog : public common::ControlDialog {
 public:
  SortOptionsDialog();

  std::string FormName() const override { return "frmOptSrt"; }
  // "optNat", "OptPts", "OptBib" select a mode; "chkSort(0)" .. "chkSort(4)" change a key
  // box; "cmdOkay", "cmdCancel".
  void Click(const std::string& control) override;
  void Okay();
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  std::string caption;
  OptionControl optNat, OptPts, OptBib;
  std::array<OptionControl, 5> chkSort;  // in the order of kSortKeyLetters
  OptionControl cmdOkay, cmdCancel;
  std::string primaryMode;  // "SrtBy" as read at opening ("OTH" when none)

 private:
  void Select(OptionControl& option);
  bool open_ = true;
};

// Shows frmOptSrt modally (ShowOptionDialog).
void ShowSortOptions();

// The chosen sort keys as the group key of a sorted racer list.
racefile::SortGrouping ChosenGrouping();

// Every flag of this module clear and SrtByCode empty, as at program start.
void ResetSortOptions();

}  // namespace reports
