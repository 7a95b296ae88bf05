#include "reports/ReportTextHelpers.h"

#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"

namespace reports {

std::string NormaliseCategoryCode(const std::string& category) {
  const std::string code = common::TrimStr(category);
  // Seniors sort after the age classes: the racer's own category field follows the
  // letter as it stands (fill blanks included), whatever text was passed.
  if (code == "SR") return "U" + racefile::cFLD[8][1];
  if (code == "SA") return "R" + racefile::cFLD[8][1];
  if (code == "U6") return "U06";
  if (code == "R6") return "R06";
  if (code == "U8") return "U08";
  if (code == "R8") return "R08";
  return category;
}

}  // namespace reports
