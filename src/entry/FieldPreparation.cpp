#include "entry/FieldPreparation.h"

#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"

namespace entry {

std::string NormaliseNumberText(const std::string& text, int field) {
  if (text.empty()) return text;
  std::string s = common::TrimStr(text);
  if (s.empty()) return s;
  size_t dot = s.find('.');
  std::string integer = dot == std::string::npos ? s : s.substr(0, dot);
  std::string decimals = dot == std::string::npos ? "" : s.substr(dot + 1);
  integer.erase(0, integer.find_first_not_of('0') == std::string::npos
                       ? integer.size()
                       : integer.find_first_not_of('0'));
  bool isTime = field >= 0 && field < racefile::kFieldRows && racefile::cFLD[field][2] == "T";
  if (!decimals.empty() && !isTime) {
    size_t last = decimals.find_last_not_of('0');
    decimals.erase(last == std::string::npos ? 0 : last + 1);
  }
  std::string result = integer;
  if (dot != std::string::npos) result += "." + decimals;
  return result == "." ? "" : result;
}

}  // namespace entry
