/*
 * Works out a racer's category code from birth year and season, tells which level a code belongs
 * to, and measures the width of the group column. CategoryByRaceLevel joins the first two: it
 * reads the level off the old code, then lets CalcAgeCategory replace that code. IsSpecialCategory
 * looks at the global race level, so the level of codes such as JA or SA changes with the open
 * race. CalcGroupWidth is separate and leaves its result in the global GroupWidth.
 */
#include "entry/AgeCategory.h"

#include <filesystem>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"

namespace entry {

int GroupWidth = 3;

namespace {

// Ages 4 to 17 fall into two-year bands: age 11 gives (11 - 4) / 2 = 3, so U12 or R12. Ages 18 to
// 20 must return before the table is read, since 18 would give band 7 and the tables end at 6.
// Ages outside 4 to 20 get the open class.
std::string StandardClass(int age, bool rec) {
  static const char* kNat[] = {"R6", "R8", "R10", "U12", "U14", "U16", "U18"};
  static const char* kRec[] = {"R6", "R8", "R10", "R12", "R14", "R16", "R18"};
  if (age < 4 || age > 20) return rec ? "SA" : "SR";
  if (age >= 18) return rec ? "R21" : "U21";
  const int band = (age - 4) / 2;
  return rec ? kRec[band] : kNat[band];
}

// Band 0 covers everybody under 30, then each band spans five years: age 47 gives (47 - 30) / 5 +
// 1 = 4, so M5 or MI. The cap at 12 keeps ages from 90 up inside the thirteen entries.
std::string MastersClass(int age, bool rec) {
  static const char* kNat[] = {"M9", "M8", "M7", "M6", "M5", "M4", "M3", "M2", "M1", "M0", "M+", "M*", "M!"};
  static const char* kRec[] = {"MM", "ML", "MK", "MJ", "MI", "MH", "MG", "MF", "ME", "MD", "MC", "MB", "MA"};
  int band = age < 30 ? 0 : (age - 30) / 5 + 1;
  if (band > 12) band = 12;
  return rec ? kRec[band] : kNat[band];
}

}  // namespace

std::string CalcAgeCategory(std::string& birthYear, std::string& category, std::string& level) {
  if (common::TrimStr(level).empty()) level = "NAT";
  if (level != "REC" && level != "NAT" && level != "FIS") return category;
  const std::string trimmedCategory = common::TrimStr(category);
  // Only the first letter of the old category steers the result: D and M have rules of their own,
  // and anything else, an empty category included, goes to the standard classes.
  const char family = trimmedCategory.empty() ? ' ' : trimmedCategory[0];
  category = trimmedCategory;
  birthYear = common::TrimStr(birthYear);
  if (birthYear.size() != 4 || !common::IsNumericText(birthYear, false, false)) return category;

  const platform::LocalDateTime now = platform::Now();
  // The season takes the year in which its October falls. In October 2024 and in March 2025 the
  // season is 2024, so a racer born in 2010 counts as 14 in both months.
  const int season = now.month >= 10 ? now.year : now.year - 1;
  const int age = season - static_cast<int>(common::LeadingNumber(birthYear));
  const bool rec = level == "REC";
  std::string code;
  if (family == 'D') {
    code = age <= 19 ? "DJ" : "DM";
  } else if (family == 'M' && age >= 19) {
    // An M racer younger than 19 drops through to the standard classes; at 18 that gives U21 or
    // R21.
    code = MastersClass(age, rec);
  } else {
    code = StandardClass(age, rec);
  }
  category = code;
  return code;
}

// The answer is false for every code while the race level is SRS or LGR. Otherwise the code is
// compared trimmed and in upper case, and only the two- and three-character forms below qualify.
bool IsSpecialCategory(const std::string& code) {
  if (racefile::RaceLevel == "SRS" || racefile::RaceLevel == "LGR") return false;
  const std::string c = common::UCase(common::TrimStr(code));
  if (c.size() == 2) {
    const char a = c[0], b = c[1];
    if (c == "EL" || c == "SA") return true;
    if ((a == 'J' || a == 'K') && (b == 'A' || b == 'B')) return true;
    if ((a == 'R' || a == 'U') && (b == '6' || b == '8')) return true;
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
  const std::string tail = c.size() == 3 ? c.substr(1) : c.substr(1, 1);
  // Taken once because several codes depend on it: JA gives REC when special, but NAT in an SRS or
  // LGR race.
  const bool special = IsSpecialCategory(c);
  if (c == "CO" || c == "GM" || c == "O1" || c == "O2" || c == "O3" || c == "O4") return "ACA";
  if (first == 'D' && (tail == "M" || tail == "J" || tail == "SR")) return "NAT";
  if (c == "EL") return "REC";
  if (c == "J1" || c == "J2" || c == "K1" || c == "K2") return "NAT";
  if (c == "JA" || c == "JB" || c == "KA" || c == "KB") return special ? "REC" : "NAT";
  if (first == 'U') return (tail == "6" || tail == "8" || tail == "10") ? "REC" : "NAT";
  if (first == 'R') return "REC";
  if (c == "SR") return "NAT";
  if (c == "SA") return special ? "REC" : "NAT";
  if (first == 'M') {
    const bool ranked = tail.size() == 1 && (tail == "!" || tail == "*" || tail == "+" ||
                                             (tail[0] >= '0' && tail[0] <= '9'));
    if (ranked) return "NAT";
    return special ? "REC" : "NAT";
  }
  return "REC";
}

std::string CategoryByRaceLevel(std::string& code, std::string& birthYear) {
  // The level has to be read before the next call, which overwrites code. R14 gives REC, so the
  // new category comes from the recreational tables.
  std::string level = CategoryLevel(code);
  return CalcAgeCategory(birthYear, code, level);
}

void CalcGroupWidth() {
  // Reset first, so a race without a racer file keeps the minimum of 3.
  GroupWidth = 3;
  const std::string path = racefile::RaceFilePath("RCR");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(common::NativePath(path), ec)) return;
  common::FileNumberGuard file(common::GetFreeFile());
  const long long n =
      racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
  racefile::RacerRecord record;
  // Record numbers start at 1. Deleted records are skipped so that a removed racer's long group
  // does not widen the column; a text of 12 characters counts as 10.
  for (long long i = 1; i <= n; ++i) {
    record.SetBytes(common::GetRecord(file.get(), i));
    if (record.IsDeleted()) continue;
    const int width = static_cast<int>(common::TrimStr(record.Text(35)).size());
    if (width > GroupWidth) GroupWidth = width > 10 ? 10 : width;
  }
}

}  // namespace entry
