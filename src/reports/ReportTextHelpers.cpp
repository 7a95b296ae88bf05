#include "reports/ReportTextHelpers.h"

#include "common/TextHelpers.h"

namespace reports {

std::string NormaliseCategoryCode(const std::string& category) {
  const std::string code = common::TrimStr(category);
  if (code == "SR") return "USR";
  if (code == "SA") return "RSA";
  if (code == "U6") return "U06";
  if (code == "R6") return "R06";
  if (code == "U8") return "U08";
  if (code == "R8") return "R08";
  return category;
}

}  // namespace reports
