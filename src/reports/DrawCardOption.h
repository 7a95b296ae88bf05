#pragma once
// frmOptDrw: which disciplines' seed points the large draw-board labels print, a first
// discipline and optionally a second, one of them the race's own. The labels writer puts
// the race's own code in DP1 and the empty text in DP2, shows the dialog and reads both
// back: the codes chosen ("DH", "SL", "GS", "SG", "SC" or "AC", "KK"; DP2 empty for "No
// Second Discipline"), or two empty texts after Cancel. An empty DP1 means print nothing.
#include <array>
#include <string>

#include "reports/OptionDialogs.h"

namespace reports {

extern std::string DP1;
extern std::string DP2;

// The labels' code of a race discipline: " D" or "DH" "DH", " S" or "SL" "SL", " G" or
// "GS" "GS"; "SG", "SC", "AC" and "KK" as they are; any other the empty text.
std::string DrawCardCode(const std::string& raceDiscipline);

class DrawCardDialog : public common::ControlDialog {
 public:
  DrawCardDialog();  // takes the race's own code from DP1

  std::string FormName() const override { return "frmOptDrw"; }
  // "OptDisc(1)" .. "OptDisc(6)" first discipline, "OptDisc(10)" .. "OptDisc(16)" second
  // ("OptDisc(10)" none); "cmdOkay", "cmdCancel".
  void Click(const std::string& control) override;
  void ChooseFirst(int option);
  void Okay();
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  std::string caption;      // "Include Points", in every language
  std::string instruction;  // text 1420
  std::string frame1, frame2;
  std::array<OptionControl, 17> OptDisc;  // 1..6 and 10..16 used
  OptionControl cmdOkay, cmdCancel;
  std::string ownCode;

 private:
  std::string CodeOf(int option) const;
  bool open_ = true;
};

// Shows frmOptDrw modally (ShowOptionDialog).
void ShowDrawCardOption();

// DP1 and DP2 empty.
void ResetDrawCardOption();

}  // namespace reports
