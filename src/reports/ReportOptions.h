#pragma once
// The report column options: which optional columns and filters a report prints, chosen
// in frmOptRpt before the report is written, and the width rule of the racer-name column
// that follows from them.
//
// Each choice is one letter; the chosen letters form the column letter string, written in
// the order of kReportColumnLetters and read by the presence of each upper-case letter
// only. The string is kept per user under "OptRpt"/"Options" and, while a report command
// runs (RptActive), in the race's INC file.
//
// Before showing the dialog the caller sets the column flags of N, C, D, B and Z (set: the
// box may change; clear: it is locked and keeps what the stored letters give it), the
// three offer flags, and may store a preset letter string; afterwards it tests
// results::RptCancel and reads the flags.
#include <array>
#include <string>

#include "reports/OptionDialogs.h"

namespace reports {

// Column letters in the dialog's order: N nation (division outside FIS rules), C club,
// D category, G group, B birth year, P points 999 printed blank, S seed points, Z racers
// carded "0000000", X card number, Y gender.
inline constexpr const char* kReportColumnLetters = "NCDGBPSZXY";

// Column flags: inputs (box may change) and, after OK, the choice.
extern bool RptIncNation;
extern bool RptIncClub;
extern bool RptIncCategory;
extern bool RptIncGroup;
extern bool RptIncBirthYear;
extern bool RptIncZeroCards;
// Set from the boxes on OK only.
extern bool RptBlankNoPoints;
extern bool RptIncSeedPoints;
extern bool RptIncCardNo;
extern bool RptIncGender;
// The bib column of the competitor list; its command sets it from its own question.
extern bool RptIncBib;
// Box P is enabled, box S shown (cleared when the dialog closes), box Z shown. Other
// modules' names for the first and last: RptAllowBlankNoPoints, OfferZeroCardOption.
extern bool RptOfferBlankNoPoints;
extern bool RptOfferSeedPoints;
extern bool RptOfferZeroCards;

// frmOptRpt: created anew for every show; the constructor runs the opening rules.
class ReportOptionsDialog : public common::ControlDialog {
 public:
  ReportOptionsDialog();

  std::string FormName() const override { return "frmOptRpt"; }
  // "ChkRpt(0)" .. "ChkRpt(9)" change a box; "cmdOkay", "cmdCancel".
  void Click(const std::string& control) override;
  void Okay();
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  std::string caption;                   // window caption
  std::array<OptionControl, 10> ChkRpt;  // in the order of kReportColumnLetters
  OptionControl cmdOkay, cmdCancel;

 private:
  bool open_ = true;
};

// Shows frmOptRpt modally (ShowOptionDialog).
void ShowReportOptions();

// The line width of a printed list whose name column takes what the optional columns
// leave of maxWidth: usedColumns (columns the caller counted, gaps included) grows by the
// columns switched on (D 4, N 6, C 6, G GroupWidth + 1, B 5, Y 2, and S 7 when the layout
// has a seed-points column the option governs); the name gets 40, else the free width,
// but never below 32 (the line is then wider than maxWidth). Returns name + used + 1.
int NameFieldWidth(int maxWidth, int& nameWidth, int& usedColumns, bool withSeedPoints);

// Every flag of this module clear, as at program start.
void ResetReportOptions();

}  // namespace reports
