#include "results/RacerSnapshot.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "racefile/RecordFiles.h"

namespace results {

void RacerSnapshot::Load(const std::string& racerFilePath) {
  records_.clear();
  long long count = 0;
  {
    common::FileNumberGuard file(common::GetFreeFile());
    count = racefile::OpenRecordsIfPresent(file.get(), racerFilePath, racefile::kRacerRecordLength);
  }
  if (count <= 0) return;
  const std::string bytes = racefile::ReadWholeFile(racerFilePath);
  const auto length = static_cast<size_t>(racefile::kRacerRecordLength);
  records_.resize(static_cast<size_t>(count));
  for (size_t r = 0; r < records_.size(); ++r) {
    // A short last record reads with zero bytes after the end, as a record read gives it.
    std::string record = r * length < bytes.size() ? bytes.substr(r * length, length) : "";
    record.resize(length, '\0');
    records_[r].SetBytes(record);
  }
}

bool RacerSnapshot::IsDeleted(int recNo) const {
  return Has(recNo) && records_[static_cast<size_t>(recNo) - 1].IsDeleted();
}

std::string RacerSnapshot::Text(int recNo, int field) const {
  if (!Has(recNo) || field == 1 || field == 19 || field < 1 || field > racefile::kRacerFieldCount ||
      racefile::RacerFieldLayouts[static_cast<size_t>(field)].kind ==
          racefile::RacerFieldKind::Single)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return records_[static_cast<size_t>(recNo) - 1].Text(field);
}

void RacerSnapshot::Serve(int recNo) const {
  racefile::RacerRec =
      Has(recNo) ? records_[static_cast<size_t>(recNo) - 1] : racefile::RacerRecord();
  racefile::UnpackRacerRecord();
}

std::vector<int> RacerSnapshot::ByField(int field) const {
  std::vector<int> recNos(1);
  std::vector<float> values(1);
  for (int recNo = 1; recNo <= Records(); ++recNo) {
    if (IsDeleted(recNo)) continue;
    const double value = common::LeadingNumber(Text(recNo, field));
    if (!(std::fabs(value) <= FLT_MAX)) throw common::RunError(common::kErrOverflow, "Overflow");
    recNos.push_back(recNo);
    values.push_back(static_cast<float>(value));
  }
  const auto at = [](int i) { return static_cast<size_t>(i); };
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
