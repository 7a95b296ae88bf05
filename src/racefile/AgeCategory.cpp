/*
 * Turns a racer's birth year into a class code and keeps the width of the group column. The ticks
 * of the special-category window become a start code; in CalcAgeCategory the first letter of a
 * code picks the class table and the level picks the row. GroupWidth is shared state:
 * CalcGroupWidth rebuilds it from the racer file, and WidenGroupWidth can only raise it
 * afterwards.
 */
#include "racefile/AgeCategory.h"

#include <filesystem>

#include "common/DialogScript.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/CategoryLevel.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace entry {

int GroupWidth = 3;
std::function<SpecialCategoryTicks(const std::string& category)> ShowSpecialCategoryDialog;

namespace {

// Ages 4 to 17 fall into two-year bands: age 13 gives (13 - 4) / 2 = 4, so U14 or R14. The two
// tests before the division keep band within 0 to 6, the size of both rows.
std::string StandardClass(int age, bool rec) {
  static const char* kNat[] = {"R6", "R8", "R10", "U12", "U14", "U16", "U18"};
  static const char* kRec[] = {"R6", "R8", "R10", "R12", "R14", "R16", "R18"};
  if (age < 4 || age > 20) return rec ? "SA" : "SR";
  if (age >= 18) return rec ? "R21" : "U21";
  const int band = (age - 4) / 2;
  return rec ? kRec[band] : kNat[band];
}

// Five-year bands from age 30: age 47 gives 17 / 5 + 1 = 4, so M5 or MI. Band 0 takes everyone
// under 30, and ages from 85 share band 12, the last entry.
std::string MastersClass(int age, bool rec) {
  static const char* kNat[] = {"M9", "M8", "M7", "M6", "M5", "M4", "M3",
                               "M2", "M1", "M0", "M+", "M*", "M!"};
  static const char* kRec[] = {"MM", "ML", "MK", "MJ", "MI", "MH", "MG",
                               "MF", "ME", "MD", "MC", "MB", "MA"};
  int band = age < 30 ? 0 : (age - 30) / 5 + 1;
  if (band > 12) band = 12;
  return rec ? kRec[band] : kNat[band];
}

}  // namespace

std::string CalcAgeCategory(std::string& birthYear, std::string& category, std::string& level) {
  if (common::TrimStr(level).empty()) level = "NAT";
  if (level != "REC" && level != "NAT" && level != "FIS") return category;
  const std::string trimmedCategory = common::TrimStr(category);
  const char family = trimmedCategory.empty() ? ' ' : trimmedCategory[0];
  category = trimmedCategory;
  birthYear = common::TrimStr(birthYear);
  if (birthYear.size() != 4 || !common::IsNumericText(birthYear, false, false)) return category;

  const platform::LocalDateTime now = platform::Now();
  // A season begins in October and carries the year it began in: in January 2027 it is 2026, so
  // birth year 2012 gives age 14 and U16 or R16.
  const int season = now.month >= 10 ? now.year : now.year - 1;
  const int age = season - static_cast<int>(common::LeadingNumber(birthYear));
  const bool rec = level == "REC";
  std::string code;
  // The D codes ignore the level. An M racer under 19 falls through to the standard classes.
  if (family == 'D') {
    code = age <= 19 ? "DJ" : "DM";
  } else if (family == 'M' && age >= 19) {
    code = MastersClass(age, rec);
  } else {
    code = StandardClass(age, rec);
  }
  category = code;
  return code;
}

SpecialCategoryTicks TicksForCategory(const std::string& category) {
  const std::string code = common::TrimStr(category);
  SpecialCategoryTicks ticks;
  ticks.recreational = IsSpecialCategory(code);
  if (code.size() == 2) {
    ticks.masters = code[0] == 'M';
    ticks.disabled = code[0] == 'D';
  }
  return ticks;
}

std::string SpecialCategoryStartCode(const SpecialCategoryTicks& ticks) {
  if (ticks.disabled) return "DS";
  std::string code = ticks.masters ? "MS" : "K1";
  // Keeping the first letter keeps the family, so MA still leads to the masters table, while the A
  // makes CategoryLevel answer REC outside series and league races.
  if (ticks.recreational) code = code.substr(0, 1) + "A";
  return code;
}

SpecialCategoryTicks AskSpecialCategory(const std::string& category) {
  if (ShowSpecialCategoryDialog && !selftest::SelfTestMode)
    return ShowSpecialCategoryDialog(category);
  return TicksForCategory(category);
}

void CalcGroupWidth() {
  GroupWidth = 3;
  const std::string path = racefile::RaceFilePath("RCR");
  std::error_code ec;
  // With the error_code a failed lookup counts as no file instead of throwing, and the width stays
  // 3.
  if (!std::filesystem::is_regular_file(common::NativePath(path), ec)) return;
  common::FileNumberGuard file(common::GetFreeFile());
  const long long n =
      racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
  racefile::RacerRecord record;
  for (long long i = 1; i <= n; ++i) {
    record.SetBytes(common::GetRecord(file.get(), i));
    if (record.IsDeleted()) continue;
    const int width = static_cast<int>(common::TrimStr(record.Text(racefile::rf::Group)).size());
    if (width > GroupWidth) GroupWidth = width > 10 ? 10 : width;
  }
}

void WidenGroupWidth(const std::string& group) {
  const int width = static_cast<int>(common::TrimStr(group).size());
  if (width > GroupWidth) GroupWidth = width > 10 ? 10 : width;
}

}  // namespace entry
