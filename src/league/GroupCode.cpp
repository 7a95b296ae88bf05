#include "league/GroupCode.h"

#include <algorithm>
#include <cmath>

#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/HeaderChecks.h"

namespace league {

namespace {

std::string TypedRaceLevel;
int16_t GroupCode = 0;

}  // namespace

void SetTempCatagory(const std::string& category) { TypedRaceLevel = category; }

std::string GetTempCatagory() { return TypedRaceLevel; }

void SetGroupCode(const std::string& code) {
  const double value = std::round(common::LeadingNumber(code));
  GroupCode = static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

int16_t GetGroupCode() { return GroupCode; }

int16_t CheckGroupCode(std::string& text) {
  text = common::TrimStr(text);
  if (entry::CheckDateText(text.substr(0, 10), "DD-MM-YYYY")) return 1;
  const size_t slash = text.find('/');
  if (slash == std::string::npos) {
    common::ShowMsgNo(23);
    return 1;
  }
  const size_t next = text.find('/', slash + 1);
  const std::string piece =
      text.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
  const bool league = TypedRaceLevel == "LGR";
  if (const size_t dash = piece.find('-'); dash != std::string::npos) {
    if (!league) {
      common::ShowMsgNo(0, common::GetResString(7507));
      return 1;
    }
    std::string code = piece.substr(0, dash);
    code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
    if (!common::IsNumericText(code, false, true)) {
      common::ShowMsgNo(0, common::GetResString(7508));
      return 1;
    }
    SetGroupCode(code);
    return 0;
  }
  if (!league) return 0;
  common::ShowMsgNo(0, common::GetResString(7513));
  return 1;
}

void ResetGroupCodeState() {
  TypedRaceLevel.clear();
  GroupCode = 0;
}

}  // namespace league
