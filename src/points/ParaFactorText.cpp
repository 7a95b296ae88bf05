/*
 * Scales an entered run time by its class's factor in para events and passes it through otherwise.
 */
#include "points/ParaFactorText.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "points/ParaFactors.h"

namespace entry {

std::string ParaFactorText(const std::string& groupClass, const std::string& timeText,
                           std::string& factorText) {
  points::ParaFactors& para = points::RaceParaFactors();
  if (!para.isParaActive()) return timeText;
  int status = 0;
  const double factor = para.Factor(groupClass, status);
  // A blank class has status 0 and factor 1; a blank table value ends here.
  if (status != 0) {
    factorText = "1.0";
    return kFactorError;
  }
  factorText = common::STRNUM(factor, 2, 7);
  // factorText is already set for a blank time.
  if (common::TrimStr(timeText).empty()) return timeText;
  return common::STRNUM(common::ToDouble(common::TrimStr(timeText)) * factor, 3, 2);
}

}  // namespace entry
