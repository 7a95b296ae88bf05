/*
 * Lays out an official's entry to a fixed width by padding between name and nation. The dash part
 * is taken from the original text first, because SplitNameAndNation drops it.
 */
#include "racefile/OfficialName.h"

#include "common/TextHelpers.h"
#include "racefile/JuryFile.h"

namespace racefile {

std::string FormatOfficialName(const std::string& text, int width) {
  const std::string trimmed = common::TrimStr(text);
  if (trimmed.empty() || static_cast<int>(trimmed.size()) == width) return trimmed;
  const std::string tail = GetPartAfterDash(text);
  std::string name = text, nation;
  SplitNameAndNation("", name, nation);
  name = common::TrimStr(name);
  nation = common::TrimStr(nation);
  // Width 30, name 10, nation 3 and tail 2 leave 30-10-3-5 = 12 blanks.
  int pad = width - static_cast<int>(name.size()) - static_cast<int>(nation.size());
  if (!tail.empty()) pad -= static_cast<int>(tail.size()) + 3;
  if (pad < 0) return trimmed;
  std::string line = name + std::string(static_cast<size_t>(pad), ' ') + nation;
  if (!tail.empty()) line += " - " + tail;
  return line;
}

}  // namespace racefile
