#include "results/ClassifiedRacers.h"

#include <array>
#include <vector>

#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "entry/CategoryLevel.h"
#include "entry/EntryTextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RacerRecord.h"
#include "reports/ReportTextHelpers.h"
#include "results/CalcState.h"
#include "shell/SortSettings.h"
#include "skicross/SkiCrossRanks.h"

namespace results {

namespace {

struct Row {
  std::array<std::string, 6> keys;
  double time = 0;
  double start = 0;
  int recNo = 0;
};

std::string KeyText(int field) {
  const auto& f = racefile::cFLD;
  std::string text;
  switch (field) {
    case 19: text = entry::BirthYearText(); break;
    case 8: text = reports::NormaliseCategoryCode(common::TrimStr(f[8][1])); break;
    case 3:
    case 20: text = common::TrimStr(f[static_cast<size_t>(field)][1]); break;
    default: text = f[static_cast<size_t>(field)][1]; break;
  }
  text.resize(10, ' ');
  return text;
}

}  // namespace

ResultDataStepHook ResultDataStep;

bool OrderClassifiedRacers(const std::string& racerFilePath, const std::string& kind,
                           const std::string& runs) {
  if (ResultDataStep) return ResultDataStep(racerFilePath, kind, runs);
  if (UnofficialMode) return !RptCancel;
  const bool training = kind == "T";
  const bool skiCross = common::TrimStr(racefile::RaceDiscipline) == "SX";
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  const auto& f = racefile::cFLD;
  std::vector<Row> rows(1);
  const int records = racefile::RacerFileRecordCount(racerFilePath);
  for (int recNo = 1; recNo <= records; ++recNo) {
    racefile::RacerRecord record;
    if (!racefile::ReadRacerFileRecord(racerFilePath, recNo, record)) break;
    if (record.IsDeleted()) continue;
    racefile::RacerRec = record;
    racefile::UnpackRacerRecord();
    if (common::LeadingNumber(common::TrimStr(f[2][1])) == 0 && !common::TrimStr(f[2][1]).empty())
      continue;
    if (!recreational && entry::IsSpecialCategory(f[8][1])) continue;
    const double total = common::LeadingNumber(f[10][1]);
    if (!training && total == 0 && !skicross::IsRankedSkiCrossDnf()) continue;
    Row row;
    row.recNo = recNo;
    row.start = common::LeadingNumber(f[6][1]);
    if (!training) {
      for (int k = 1; k <= 5; ++k) {
        const int field = shell::SortKeyFields[static_cast<size_t>(k)];
        if (field > 0) row.keys[static_cast<size_t>(k)] = KeyText(field);
      }
      row.time = skiCross ? common::LeadingNumber(f[23][1]) : total;
    }
    rows.push_back(row);
  }
  const int n = static_cast<int>(rows.size()) - 1;
  common::DiminishingGapSort(
      n,
      [&](int i, int j) {
        const Row& a = rows[static_cast<size_t>(i)];
        const Row& b = rows[static_cast<size_t>(j)];
        for (size_t k = 1; k <= 5; ++k) {
          if (a.keys[k] == b.keys[k]) continue;
          const bool ascending = shell::SortKeyTable[k][2] == "A";
          return ascending ? b.keys[k] < a.keys[k] : a.keys[k] < b.keys[k];
        }
        if (a.time != b.time) return b.time < a.time;
        return b.start < a.start;
      },
      [&](int i, int j) { std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]); });
  racefile::SortRecNo.assign(static_cast<size_t>(n) + 11, 0);
  for (int i = 1; i <= n; ++i)
    racefile::SortRecNo[static_cast<size_t>(i)] = rows[static_cast<size_t>(i)].recNo;
  racefile::RacerCount = n;
  (void)runs;
  return true;
}

}  // namespace results
