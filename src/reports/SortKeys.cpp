/*
 * Orders the racers in two passes. The first reads the records, drops those not shown and puts key
 * texts, tie-break value and record number at the same slot of three arrays; the second sorts the
 * slots and moves all three together. The key choice comes from shell::SortKeyFields and
 * shell::SortKeyTable, so LoadSortSettings has to run first. Afterwards slots 1 to RacerCount are
 * valid and slot 0 stays blank.
 */
#include "reports/SortKeys.h"

#include "common/AccentFold.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "racefile/CategoryLevel.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/ReportOptions.h"
#include "reports/SortSettings.h"

namespace rf = racefile::rf;

namespace reports {

std::vector<std::array<std::string, 6>> SortKeyValues;

namespace {

// The first ten characters, accents folded so that names sort as a reader expects.
std::string Fit10(const std::string& text) {
  // Folding comes before the resize, so the key ends at exactly ten characters: "Oslo" gains six
  // blanks.
  std::string key = common::FoldAccents(text.substr(0, 10));
  key.resize(10, ' ');
  return key;
}

}  // namespace

void BuildSortKeys(const std::string& /*unused*/, int indexField, const std::string& direction,
                   int& groupField) {
  using racefile::cFLD;
  using racefile::RacerRec;
  using racefile::SortRecNo;
  using racefile::SortValue;

  common::FileNumberGuard file(common::GetFreeFile());
  const int n = static_cast<int>(racefile::OpenRecordsIfPresent(
      file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength));
  // Slots 1..n can hold racers and ten spare ones follow: 30 records give 41 elements, indexes 0
  // to 40.
  const size_t size = static_cast<size_t>(n) + 11;
  SortRecNo.assign(size, 0);
  SortValue.assign(size, 0.0f);
  SortKeyValues.assign(size, {});
  racefile::RacerRecordCount = n;
  racefile::RacerCount = n;
  if (n == 0) return;

  // The keys in use, by position 1..5.
  std::array<int, 6> fields{};
  std::array<bool, 6> ascending{};
  int lastField = 0;
  for (size_t k = 1; k <= 5; ++k) {
    fields[k] = shell::SortKeyFields[k];
    ascending[k] = shell::SortKeyTable[k][2] == "A";
    if (fields[k] > 0) lastField = fields[k];
  }
  // Field 0 means no tie-break: SortValue is then 0 for all racers, and those with equal keys are
  // not swapped.
  if (indexField < 1 || indexField >= racefile::kFieldRows) indexField = 0;

  int kept = 0;
  common::ProgressGuard reading(0, n, 1146, "None");
  for (int j = 1; j <= n; ++j) {
    RacerRec.SetBytes(common::GetRecord(file.get(), j));
    racefile::UnpackRacerRecord();
    // Stepped before the skips, since the range of the bar counts all n records.
    common::StepProgress();
    if (RacerRec.IsDeleted()) continue;
    if (!RptIncZeroCards && (common::LeadingNumber(common::TrimStr(cFLD[rf::Card][1])) == 0 ||
                             entry::IsSpecialCategory(cFLD[rf::Category][1])))
      continue;
    ++kept;
    cFLD[rf::BirthYear][1] = racefile::BirthYearText();
    cFLD[rf::Club][1] = common::TrimStr(cFLD[rf::Club][1]);
    cFLD[rf::Category][1] = common::TrimStr(cFLD[rf::Category][1]);
    cFLD[rf::Nation][1] = common::TrimStr(cFLD[rf::Nation][1]);
    cFLD[rf::Category][1] = racefile::NormaliseCategoryCode(cFLD[rf::Category][1]);
    const size_t at = static_cast<size_t>(kept);
    for (size_t k = 1; k <= 5; ++k)
      if (fields[k] > 0 && fields[k] < racefile::kFieldRows)
        SortKeyValues[at][k] = Fit10(cFLD[static_cast<size_t>(fields[k])][1]);
    SortValue[at] =
        indexField > 0
            ? static_cast<float>(common::LeadingNumber(cFLD[static_cast<size_t>(indexField)][1]))
            : 0.0f;
    // The slot counts kept racers while the value is the record number: with record 1 deleted,
    // record 2 lands in SortRecNo[1].
    SortRecNo[at] = j;
  }
  racefile::RacerCount = kept;
  reading.Unload();
  file.reset(0);
  if (kept == 0) return;

  const bool tieAscending = direction == "A";
  common::ProgressGuard sorting(0, kept, 1147, "None");
  int furthest = 0;
  common::DiminishingGapSort(
      kept,
      [&](int i, int j) {
        // The sort compares a slot many times, so the bar moves only when i reaches a new highest
        // slot.
        if (i > furthest) {
          furthest = i;
          common::StepProgress();
        }
        const auto& a = SortKeyValues[static_cast<size_t>(i)];
        const auto& b = SortKeyValues[static_cast<size_t>(j)];
        for (size_t k = 1; k <= 5; ++k) {
          if (fields[k] <= 0 || a[k] == b[k]) continue;
          // True means that the two slots stand in the wrong order and must be swapped; the strict
          // comparisons leave equal racers alone.
          return ascending[k] ? a[k] > b[k] : a[k] < b[k];
        }
        const float vi = SortValue[static_cast<size_t>(i)];
        const float vj = SortValue[static_cast<size_t>(j)];
        return tieAscending ? vi > vj : vi < vj;
      },
      [&](int i, int j) {
        std::swap(SortKeyValues[static_cast<size_t>(i)], SortKeyValues[static_cast<size_t>(j)]);
        std::swap(SortValue[static_cast<size_t>(i)], SortValue[static_cast<size_t>(j)]);
        std::swap(SortRecNo[static_cast<size_t>(i)], SortRecNo[static_cast<size_t>(j)]);
      });
  sorting.Unload();
  if (lastField > 0) groupField = lastField;
}

// SortRecNo and SortValue are left as they are, so the record order outlives the key texts.
void ReleaseSortKeys() { SortKeyValues.clear(); }

}  // namespace reports
