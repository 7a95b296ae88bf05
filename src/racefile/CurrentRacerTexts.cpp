#include "racefile/CurrentRacerTexts.h"

#include "common/RacerTexts.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFields.h"

namespace racefile {

std::string BirthYearText() {
  return common::TrimStr(common::BirthYearDisplay(cFLD[rf::BirthYear2][1], cFLD[rf::BirthYear][1]));
}

std::string NormaliseCategoryCode(const std::string& category) {
  const std::string code = common::TrimStr(category);
  // Seniors sort after the age classes: the racer's own category field follows the
  // letter as it stands (fill blanks included), whatever text was passed.
  if (code == "SR") return "U" + cFLD[rf::Category][1];
  if (code == "SA") return "R" + cFLD[rf::Category][1];
  if (code == "U6") return "U06";
  if (code == "R6") return "R06";
  if (code == "U8") return "U08";
  if (code == "R8") return "R08";
  return category;
}

}  // namespace racefile
