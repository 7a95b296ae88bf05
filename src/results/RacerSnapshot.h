#pragma once
// The racer file of one results run, read once: its records then serve every list of the
// run from memory, as a fresh read of each record would, instead of opening the file and
// reading the racer again for each list he stands in. A racer is unpacked only where a
// list prints him; the lists are sorted and split on stored texts alone.
// Both results runs take one (after the result data step; the unofficial run before its totals
// pass, which keeps the snapshot as it writes back, and again after the ski cross rank store): the
// classified racers, the order by start position of each run (the whole-file sort's order, ties
// included) and the lists of racers out come from it.
#include <string>
#include <vector>

#include "racefile/RacerRecord.h"

namespace results {

class RacerSnapshot {
 public:
  // Reads every record of the racer file in one read (a missing file has none); run-time
  // errors of the read reach the caller.
  void Load(const std::string& racerFilePath);

  int Records() const { return records_; }
  bool IsDeleted(int recNo) const;
  // The stored text of a text field of record recNo: what unpacking gives every text field
  // but the name (1) and the birth year (19), which are refused with number fields.
  std::string Text(int recNo, int field) const;

  // RacerRec holds record recNo, unpacked into cFLD, as reading it from the file leaves
  // them; a number beyond the records gives a blank record, as the read does.
  void Serve(int recNo) const;

  // Record recNo as the run wrote it back to the file.
  void Replace(int recNo, const racefile::RacerRecord& record);

  // The live records by the value of a text field, ascending, equal values in the places
  // racefile::LoadSortedRacers gives them (its "SORT", "A", ungrouped order).
  std::vector<int> ByField(int field) const;

 private:
  bool Has(int recNo) const { return recNo >= 1 && recNo <= records_; }
  const char* At(int recNo) const {
    return bytes_.data() + (static_cast<size_t>(recNo) - 1) * racefile::kRacerRecordLength;
  }

  int records_ = 0;
  std::string bytes_;  // the records one after another, a short last one zero-filled
};

}  // namespace results
