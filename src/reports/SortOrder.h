#pragma once
// frmSortOrder: the order and direction of the sort keys the sort options dialog wrote to
// the race's SRT file. Each click on a key button places that key at the next of five
// positions (a key may be placed twice); the direction button of a position switches it
// between ascending and descending. OK refuses (text 1155) until every key of the file is
// placed, then writes the keys in position order with their directions ("A,D") as the SRT
// file; Cancel sets results::RptCancel and leaves the file. The positions are kept in
// shell::SortKeyTable while the dialog is open; callers load the file back with
// shell::LoadSortSettings.
#include <array>
#include <string>

#include "reports/OptionDialogs.h"

namespace reports {

class SortOrderDialog : public common::ControlDialog {
 public:
  SortOrderDialog();

  std::string FormName() const override { return "frmSortOrder"; }
  // "cmdOrder(1)" .. "cmdOrder(5)" place key N, C, D, G or B; "cmdSort(p)" switches the
  // direction of position p (1..5); "cmdRedo", "cmdOkay", "cmdCancel".
  void Click(const std::string& control) override;
  void PlaceKey(int key);
  void SwitchDirection(int position);
  void Redo();
  void Okay();
  void Cancel() override;
  bool IsOpen() const override { return open_; }

  std::string caption;
  std::string description;                // text 2156
  std::string orderTitle;                 // text 2159
  std::array<OptionControl, 6> cmdOrder;  // 1..5: the key buttons; index 0 unused
  std::array<OptionControl, 6> lblOrder;  // 1..5: the positions' key labels
  std::array<OptionControl, 6> cmdSort;   // 1..5: the positions' direction buttons
  OptionControl cmdRedo, cmdOkay, cmdCancel;
  int positionCount = 0;
  std::string requiredKeys;  // the key letters of the SRT file read at opening

 private:
  bool open_ = true;
};

// Shows frmSortOrder modally (ShowOptionDialog).
void ShowSortOrder();

}  // namespace reports
