/*
 * Sorts category codes into race levels and hands the result to the age calculation.
 * IsSpecialCategory reads the shared RaceLevel, and CategoryLevel asks it about some codes, so one
 * code can have different levels in different races. CategoryByRaceLevel chains the two steps:
 * level first, then CalcAgeCategory.
 */
#include "racefile/CategoryLevel.h"

#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/HeaderFile.h"

namespace entry {

bool IsSpecialCategory(const std::string& code) {
  const std::string level = common::TrimStr(racefile::RaceLevel);
  if (level == "SRS" || level == "LGR") return false;
  const std::string c = common::UCase(common::TrimStr(code));
  if (c.size() == 2) {
    const char a = c[0], b = c[1];
    if (c == "EL" || c == "SA") return true;
    if ((a == 'J' || a == 'K') && (b == 'A' || b == 'B')) return true;
    if ((a == 'R' || a == 'U') && (b == '6' || b == '8')) return true;
    // MA to MM count as special; MS and the digit codes M0 to M9 do not.
    return a == 'M' && b >= 'A' && b <= 'M';
  }
  if (c.size() == 3) {
    const std::string tail = c.substr(1);
    if (c[0] == 'R')
      return tail == "10" || tail == "12" || tail == "14" || tail == "16" || tail == "18" ||
             tail == "21";
    return c == "U10";
  }
  return false;
}

std::string CategoryLevel(const std::string& code) {
  const std::string c = common::UCase(common::TrimStr(code));
  if (c.size() < 2 || c.size() > 3) return "REC";
  const char first = c[0];
  // The last character of a two-character code, the last two of a three-character one.
  const std::string rest = c.substr(1);
  const std::string key = std::string(1, first) + rest;
  if (key == "CO" || key == "GM" || key == "O1" || key == "O2" || key == "O3" || key == "O4")
    return "ACA";
  if (first == 'D' && (rest == "M" || rest == "J" || rest == "SR")) return "NAT";
  if (key == "EL") return "REC";
  if (key == "J1" || key == "J2" || key == "K1" || key == "K2") return "NAT";
  // JA is REC in most races but NAT in a series or league race, where IsSpecialCategory is false
  // for all codes.
  if (key == "JA" || key == "JB" || key == "KA" || key == "KB")
    return IsSpecialCategory(c) ? "REC" : "NAT";
  // U and R codes are settled by their text alone, so U8 stays REC even in a series race.
  if (first == 'U') return rest == "6" || rest == "8" || rest == "10" ? "REC" : "NAT";
  if (first == 'R') return "REC";
  if (key == "SR") return "NAT";
  if (key == "SA") return IsSpecialCategory(c) ? "REC" : "NAT";
  if (first == 'M') {
    if (rest.size() == 1 &&
        (rest == "!" || rest == "*" || rest == "+" || (rest[0] >= '0' && rest[0] <= '9')))
      return "NAT";
    return IsSpecialCategory(c) ? "REC" : "NAT";
  }
  return "REC";
}

std::string CategoryByRaceLevel(std::string& code, std::string& birthYear) {
  // The level must be taken before CalcAgeCategory overwrites code. At age 15, R12 gives REC and
  // becomes R16, while U12 gives NAT and becomes U16.
  std::string level = CategoryLevel(code);
  if (level == "ACA") return code;
  return CalcAgeCategory(birthYear, code, level);
}

}  // namespace entry
