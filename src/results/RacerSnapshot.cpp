#include "results/RacerSnapshot.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFiles.h"

namespace results {

void RacerSnapshot::Load(const std::string& racerFilePath) {
  records_.clear();
  legacySeedPoints_.clear();
  texts_.clear();
  starts_.assign(1, 0);
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count =
      racefile::OpenRecordsIfPresent(file.get(), racerFilePath, racefile::kRacerRecordLength);
  records_.reserve(static_cast<size_t>(count));
  legacySeedPoints_.reserve(static_cast<size_t>(count));
  starts_.reserve(static_cast<size_t>(count) * kFields + 1);
  texts_.reserve(static_cast<size_t>(count) * 256);
  // The unpacker works in the racer buffer and cFLD: what they held goes back afterwards.
  const racefile::RacerRecord heldRecord = racefile::RacerRec;
  const bool heldLegacy = racefile::LegacySeedPoints;
  std::vector<std::string> heldFields;
  for (int field = 1; field <= kFields; ++field)
    heldFields.push_back(racefile::cFLD[static_cast<size_t>(field)][1]);
  for (long long recNo = 1; recNo <= count; ++recNo) {
    records_.emplace_back().SetBytes(common::GetRecord(file.get(), recNo));
    racefile::RacerRec = records_.back();
    racefile::UnpackRacerRecord();
    legacySeedPoints_.push_back(racefile::LegacySeedPoints ? 1 : 0);
    for (int field = 1; field <= kFields; ++field) {
      texts_ += racefile::cFLD[static_cast<size_t>(field)][1];
      starts_.push_back(static_cast<uint32_t>(texts_.size()));
    }
  }
  racefile::RacerRec = heldRecord;
  racefile::LegacySeedPoints = heldLegacy;
  for (int field = 1; field <= kFields; ++field)
    racefile::cFLD[static_cast<size_t>(field)][1] =
        std::move(heldFields[static_cast<size_t>(field) - 1]);
}

bool RacerSnapshot::IsDeleted(int recNo) const {
  return Has(recNo) && records_[static_cast<size_t>(recNo) - 1].IsDeleted();
}

std::string_view RacerSnapshot::Field(int recNo, int field) const {
  if (!Has(recNo) || field < 1 || field > kFields)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  const size_t i = (static_cast<size_t>(recNo) - 1) * kFields + static_cast<size_t>(field) - 1;
  return std::string_view(texts_).substr(starts_[i], starts_[i + 1] - starts_[i]);
}

void RacerSnapshot::Serve(int recNo) const {
  if (!Has(recNo)) {
    racefile::RacerRec = racefile::RacerRecord();
    racefile::UnpackRacerRecord();
    return;
  }
  racefile::RacerRec = records_[static_cast<size_t>(recNo) - 1];
  for (int field = 1; field <= kFields; ++field)
    racefile::cFLD[static_cast<size_t>(field)][1].assign(Field(recNo, field));
  racefile::LegacySeedPoints = legacySeedPoints_[static_cast<size_t>(recNo) - 1] != 0;
}

std::vector<int> RacerSnapshot::ByField(int field) const {
  std::vector<int> recNos(1);
  std::vector<float> values(1);
  for (int recNo = 1; recNo <= Records(); ++recNo) {
    if (IsDeleted(recNo)) continue;
    const double value = common::LeadingNumber(std::string(Field(recNo, field)));
    if (!(std::fabs(value) <= FLT_MAX)) throw common::RunError(common::kErrOverflow, "Overflow");
    recNos.push_back(recNo);
    values.push_back(static_cast<float>(value));
  }
  const int n = static_cast<int>(recNos.size()) - 1;
  common::DiminishingGapSort(
      n,
      [&](int i, int j) { return values[static_cast<size_t>(i)] > values[static_cast<size_t>(j)]; },
      [&](int i, int j) {
        std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
        std::swap(recNos[static_cast<size_t>(i)], recNos[static_cast<size_t>(j)]);
      });
  recNos.erase(recNos.begin());
  return recNos;
}

}  // namespace results
