/*
 * Turns the letters and directions from ReadSortOptions into three matching forms: the key table,
 * the racer field numbers and the SrtBy flags. All are cleared first, so a race without sort
 * options does not inherit the keys of the one before.
 */
#include "reports/SortSettings.h"

#include "common/TextHelpers.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortOptions.h"

namespace shell {

std::array<std::array<std::string, 3>, 6> SortKeyTable;
std::array<int, 6> SortKeyFields{};

void ResetSortSettings() {
  for (auto& key : SortKeyTable) key = {};
  SortKeyFields = {};
}

void LoadSortSettings() {
  reports::ResetSortState();
  for (int i = 1; i <= 5; ++i) {
    SortKeyTable[i][1].clear();
    SortKeyTable[i][2].clear();
    SortKeyFields[i] = 0;
  }
  std::string directions;
  const std::string letters = reports::ReadSortOptions(directions);
  if (letters.empty()) return;
  int position = 1;
  for (int i = 1; i <= 5 && i <= static_cast<int>(letters.size()); ++i) {
    const std::string letter = common::TrimStr(letters.substr(i - 1, 1));
    // A blank letter leaves its position clear and takes no direction from the list.
    if (letter.empty()) continue;
    std::string delimiter = ",";
    SortKeyTable[i][1] = letter;
    // NextField moves position along the list: "ND" with "A,D" gives N, "A", field 20 and then D,
    // "D", field 8.
    SortKeyTable[i][2] = common::NextField(position, directions, delimiter);
    if (letter == "N") {
      reports::SrtByNation = true;
      SortKeyFields[i] = 20;
    } else if (letter == "C") {
      reports::SrtByClub = true;
      SortKeyFields[i] = 3;
    } else if (letter == "D") {
      reports::SrtByCategory = true;
      SortKeyFields[i] = 8;
    } else if (letter == "G") {
      reports::SrtByGroup = true;
      SortKeyFields[i] = 35;
    } else if (letter == "B") {
      reports::SrtByBirthYear = true;
      SortKeyFields[i] = 19;
    }
  }
}

}  // namespace shell
