#pragma once
// The racer file of one results run, read and unpacked once: its records then serve every
// list of the run from memory, as a fresh read of each record would, instead of opening
// the file and unpacking the racer again for each list he stands in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "racefile/RacerRecord.h"

namespace results {

class RacerSnapshot {
 public:
  // Reads every record of the racer file (a missing file has none); run-time errors of
  // the read reach the caller.
  void Load(const std::string& racerFilePath);

  int Records() const { return static_cast<int>(records_.size()); }
  bool IsDeleted(int recNo) const;
  // The text UnpackRacerRecord gives field 1..46 of record recNo.
  std::string_view Field(int recNo, int field) const;

  // Leaves RacerRec, cFLD rows 1..46 and LegacySeedPoints as reading record recNo of the
  // file and unpacking it leaves them; a number beyond the records gives a blank record.
  void Serve(int recNo) const;

  // The live records by the value of the field, ascending, equal values in the places
  // racefile::LoadSortedRacers gives them (its "SORT", "A", ungrouped order).
  std::vector<int> ByField(int field) const;

 private:
  static constexpr int kFields = 46;
  bool Has(int recNo) const { return recNo >= 1 && recNo <= Records(); }

  std::vector<racefile::RacerRecord> records_;
  std::vector<char> legacySeedPoints_;
  // Field f of record r is texts_[starts_[i] .. starts_[i + 1]), i = (r - 1) * kFields + f - 1.
  std::string texts_;
  std::vector<uint32_t> starts_;
};

}  // namespace results
