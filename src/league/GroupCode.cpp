#include "league/GroupCode.h"

#include <algorithm>
#include <cmath>

#include "common/DateTexts.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "racefile/HeaderFile.h"

namespace league {

namespace {

constexpr int kTextSetLeagueFirst = 7507;
constexpr int kTextNumericCode = 7508;
constexpr int kTextAddGroupCode = 7513;

// The text before the piece's first "-", every blank removed.
std::string CodeBeforeDash(const std::string& piece, size_t dash) {
  std::string code = piece.substr(0, dash);
  code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
  return code;
}

// A group code the league can hold: digits with at most one ".", whose whole-number
// value fits 16 bits.
bool IsGroupCode(const std::string& code) {
  if (!common::IsNumericText(code, false, true)) return false;
  double value = 0;
  if (!ReadPlainNumber(code, value)) return false;
  const double whole = std::nearbyint(value);
  return whole >= -32768 && whole <= 32767;
}

}  // namespace

int16_t CheckGroupCode(std::string& text) {
  text = common::TrimStr(text);
  if (common::CheckDateText(text.substr(0, 10), "DD-MM-YYYY")) return 1;
  const size_t slash = text.find('/');
  if (slash == std::string::npos) {
    common::ShowMsgNo(23);
    return 1;
  }
  const size_t next = text.find('/', slash + 1);
  const std::string piece =
      text.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
  const size_t dash = piece.find('-');
  if (racefile::RaceLevel != "LGR") {
    // A location may hold a "-"; a number before it is a group code, given too early unless
    // a league header was accepted in this run, which keeps it for a change of level.
    double value = 0;
    if (dash != std::string::npos && ReadPlainNumber(CodeBeforeDash(piece, dash), value)) {
      const std::string code = CodeBeforeDash(piece, dash);
      if (CurrentLeague().GetTempCatagory() != "LGR") {
        common::ShowMsgNo(0, common::GetResString(kTextSetLeagueFirst));
        return 1;
      }
      if (!IsGroupCode(code)) {
        common::ShowMsgNo(0, common::GetResString(kTextNumericCode));
        return 1;
      }
      CurrentLeague().SetGroupCode(code);
    }
    return 0;
  }
  if (dash == std::string::npos) {
    common::ShowMsgNo(0, common::GetResString(kTextAddGroupCode));
    return 1;
  }
  const std::string code = CodeBeforeDash(piece, dash);
  if (!IsGroupCode(code)) {
    common::ShowMsgNo(0, common::GetResString(kTextNumericCode));
    return 1;
  }
  CurrentLeague().SetGroupCode(code);
  return 0;
}

}  // namespace league
