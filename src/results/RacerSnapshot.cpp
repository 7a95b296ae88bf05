/*
 * Copies the racer file into one string and answers questions about a racer from it by 1-based
 * record number, so record n starts at (n - 1) times the record length. Load comes first; until
 * then there are no records. The text readers and the sort leave shared state alone, while Serve
 * overwrites the global RacerRec and the unpacked cFLD. Replace changes the copy only, so the
 * caller writes the file itself.
 */
#include "results/RacerSnapshot.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace results {

void RacerSnapshot::Load(const std::string& racerFilePath) {
  records_ = 0;
  bytes_.clear();
  long long count = 0;
  {
    common::FileNumberGuard file(common::GetFreeFile());
    count = racefile::OpenRecordsIfPresent(file.get(), racerFilePath, racefile::kRacerRecordLength);
  }
  if (count <= 0) return;
  bytes_ = racefile::ReadWholeFile(racerFilePath);
  // A short last record reads with zero bytes after the end, as a record read gives it.
  bytes_.resize(static_cast<size_t>(count) * racefile::kRacerRecordLength, '\0');
  records_ = static_cast<int>(count);
}

bool RacerSnapshot::IsDeleted(int recNo) const {
  if (!Has(recNo)) return false;
  const racefile::RacerFieldLayout& name = racefile::RacerFieldLayouts[rf::Name];
  return common::TrimStr(std::string(At(recNo) + name.offset, static_cast<size_t>(name.width))) ==
         racefile::kDeletedRacerName;
}

// The range tests stand before the layout lookup, so a field number outside the table throws
// instead of indexing past it.
std::string RacerSnapshot::Text(int recNo, int field) const {
  if (!Has(recNo) || field == rf::Name || field == rf::BirthYear || field < rf::Name ||
      field > racefile::kRacerFieldCount ||
      racefile::RacerFieldLayouts[static_cast<size_t>(field)].kind ==
          racefile::RacerFieldKind::Single)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  const racefile::RacerFieldLayout& layout =
      racefile::RacerFieldLayouts[static_cast<size_t>(field)];
  return std::string(At(recNo) + layout.offset, static_cast<size_t>(layout.width));
}

void RacerSnapshot::Serve(int recNo) const {
  if (Has(recNo)) {
    std::memcpy(racefile::RacerRec.bytes.data(), At(recNo), racefile::RacerRec.bytes.size());
  } else {
    racefile::RacerRec = racefile::RacerRecord();
  }
  racefile::UnpackRacerRecord();
}

void RacerSnapshot::Replace(int recNo, const racefile::RacerRecord& record) {
  if (!Has(recNo)) throw common::RunError(common::kErrBadRecordNumber, "Bad record number");
  std::memcpy(bytes_.data() + (static_cast<size_t>(recNo) - 1) * racefile::kRacerRecordLength,
              record.bytes.data(), record.bytes.size());
}

// Slot 0 of both vectors is a dummy because the sort counts from 1; it is dropped before
// returning.
std::vector<int> RacerSnapshot::ByField(int field) const {
  std::vector<int> recNos(1);
  std::vector<float> values(1);
  for (int recNo = 1; recNo <= Records(); ++recNo) {
    if (IsDeleted(recNo)) continue;
    const double value = common::LeadingNumber(Text(recNo, field));
    // Written as a negated <= so that NaN is refused too, along with values too large for a float.
    if (!(std::fabs(value) <= FLT_MAX)) throw common::RunError(common::kErrOverflow, "Overflow");
    recNos.push_back(recNo);
    values.push_back(static_cast<float>(value));
  }
  const auto at = [](int i) { return static_cast<size_t>(i); };
  // Both vectors swap together to keep a value with its record number. Comparison is on floats and
  // strictly greater, so equal values never ask for a swap.
  common::DiminishingGapSort(
      static_cast<int>(recNos.size()) - 1,
      [&](int i, int j) { return values[at(i)] > values[at(j)]; },
      [&](int i, int j) {
        std::swap(values[at(i)], values[at(j)]);
        std::swap(recNos[at(i)], recNos[at(j)]);
      });
  recNos.erase(recNos.begin());
  return recNos;
}

}  // namespace results
