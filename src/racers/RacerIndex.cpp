/*
 * Keeps a sorted list of racers in two parallel arrays, SortKey for the keys and RacerRecNos for
 * the record numbers, both used from position 1. BuildRacerIndex fills them from the racer file,
 * the look-ups search them by bisection and leave their result in IndexPos, and the insert and
 * remove routines shift entries to keep the order. Both arrays must move together and stay sorted,
 * or a look-up returns the wrong record. The racer looked up or inserted is taken from cFLD, which
 * a build overwrites.
 */
#include "racers/RacerIndex.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "common/AccentFold.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace racers {

using racefile::cFLD;
using racefile::RacerCount;
using racefile::RacerRecordCount;
using racefile::SortKey;

namespace {

// Fills unused slots, so that they have the full key length too.
const std::string kBlankKey(kRacerKeyLength, ' ');

// The live entries the arrays really hold: a count left by another reader of the shared
// members never reaches past them.
int32_t UsableCount() {
  // Slot 0 is not an entry, so arrays of 211 slots hold at most 210 racers.
  const size_t slots = std::min(SortKey.size(), RacerRecNos.size());
  if (slots == 0) return 0;
  return std::clamp<int32_t>(RacerCount, 0, static_cast<int32_t>(slots - 1));
}

void SizeIndex(int32_t records) {
  // The 11 extra slots are slot 0 and ten spare ones above the capacity: 150 records give a
  // capacity of 200 and indexes 0 to 210.
  const size_t size = static_cast<size_t>(RacerIndexCapacity(records)) + 11;
  SortKey.assign(size, kBlankKey);
  RacerRecNos.assign(size, 0);
}

}  // namespace

std::string RacerIndexKey(const std::string& name, const std::string& card) {
  std::string last, first;
  common::SplitRacerName(name, last, first);
  std::string key = first.empty() ? last : last + " " + first;
  std::string code = common::TrimStr(card);
  // The end of a long card is kept and a short one is padded on the left: "123" becomes four
  // blanks and "123". FindRacerByNameOnly relies on this fixed width of 7.
  if (code.size() > 7) code = code.substr(code.size() - 7);
  key += std::string(7 - code.size(), ' ') + code;
  // Accents folded: BÉLANGER sorts with the Bs, and is found typed either way.
  key = common::FoldAccents(common::UCase(key));
  // Pads or cuts to one length, so keys can be compared as plain strings.
  key.resize(kRacerKeyLength, ' ');
  return key;
}

int32_t RacerIndexCapacity(int32_t records) {
  // A negative count is taken as 0. 98 records give 99 / 100 + 1 = 1 hundred, so 100; 99 records
  // already give 200.
  const int32_t above = std::max<int32_t>(records, 0) + 1;
  return (above / 100 + 1) * 100;
}

bool BuildRacerIndex(const std::string& path) {
  const std::string source = "BuildRacerIndex";
  bool special = false;
  // The count is zeroed before the file is opened, so an error that leaves this routine leaves no
  // entries counted.
  RacerCount = 0;
  common::FileNumberGuard file;
  long long records = 0;
  common::TrapErrors(source, [&] {
    file.reset(common::GetFreeFile());
    records = racefile::OpenRecordsIfPresent(file.get(), path, racefile::kRacerRecordLength);
  });
  // If the open failed and was ignored, records is still 0 and the index is built empty.
  const int32_t n = static_cast<int32_t>(std::clamp<long long>(records, 0, 50'000'000));
  SizeIndex(n);
  RacerRecordCount = n;

  std::vector<std::pair<std::string, int32_t>> entries;
  entries.reserve(static_cast<size_t>(n));
  {
    common::ProgressGuard progress;
    if (n > 0) progress.Show(0, n, 1498, "None");
    for (int32_t r = 1; r <= n; ++r) {
      common::StepProgress();
      bool live = false;
      // An unreadable record passed over with Ignore is left out, never indexed blank.
      common::TrapErrors(source, [&] {
        racefile::RacerRec.SetBytes(common::GetRecord(file.get(), r));
        racefile::UnpackRacerRecord();
        live = !racefile::RacerRec.IsDeleted();
      });
      if (!live) continue;
      entries.emplace_back(RacerIndexKey(cFLD[rf::Name][1], cFLD[rf::Card][1]), r);
      if (entry::IsSpecialCategory(cFLD[rf::Category][1])) special = true;
    }
    file.reset(0);
  }
  RacerCount = static_cast<int32_t>(entries.size());
  if (RacerCount > 0) {
    common::ProgressGuard progress(0, RacerCount, 1499, "None");
    // Keys and record numbers move together; equal keys keep the order of their records.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    common::SetProgressValue(RacerCount);
  }
  // The sorted list counts from 0 and the index from 1, hence the k - 1.
  for (int32_t k = 1; k <= RacerCount; ++k) {
    SortKey[static_cast<size_t>(k)] = std::move(entries[static_cast<size_t>(k - 1)].first);
    RacerRecNos[static_cast<size_t>(k)] = entries[static_cast<size_t>(k - 1)].second;
  }
  cFLD[rf::Name][1].clear();
  return special;
}

void FindRacerInIndex() {
  const std::string target = RacerIndexKey(cFLD[rf::Name][1], cFLD[rf::Card][1]);
  const int32_t count = UsableCount();
  auto begin = SortKey.begin() + 1;
  auto found = std::lower_bound(begin, begin + count, target);
  // The offset from slot 1 becomes a position counted from 1. When every key is smaller, the bound
  // is count + 1; in an empty index it is 1.
  IndexBound = static_cast<int32_t>(found - begin) + 1;
  IndexPos = (found != begin + count && *found == target) ? IndexBound : 0;
}

void FindRacerByNameOnly() {
  // The key without its card: the name part, then seven places the card fills from the
  // right (blank for no card), then blanks.
  const std::string key = RacerIndexKey(cFLD[rf::Name][1], "");
  // Without its trailing blanks the name is a prefix of each key with that name, and it sorts
  // before all of them, so the lower bound lands on the first.
  const std::string name = key.substr(0, key.find_last_not_of(' ') + 1);
  const int32_t count = UsableCount();
  auto begin = SortKey.begin() + 1;
  int32_t found = 0;
  for (auto it = std::lower_bound(begin, begin + count, name); it != begin + count; ++it) {
    // Keys sharing a prefix are neighbours in the sorted list, so the first mismatch ends the
    // search.
    if (it->compare(0, name.size(), name) != 0) break;
    // A longer name can share the prefix, so the rest of the key must look like a card. Searching
    // "DOE JANE" also meets "DOE JANET": with card "123" the seven places read "T    12", which
    // has a blank inside, and with card "1234567" they read "T123456" but a "7" is left over. Both
    // are passed over.
    const std::string card = it->substr(name.size(), 7);
    const size_t first = card.find_first_not_of(' ');
    const bool rightAligned =
        first == std::string::npos || card.find(' ', first) == std::string::npos;
    const bool restBlank = it->find_first_not_of(' ', name.size() + 7) == std::string::npos;
    if (!rightAligned || !restBlank) continue;
    // A second match makes the name ambiguous, so no position is given. IndexBound is not changed
    // by this look-up.
    if (found != 0) {
      IndexPos = 0;
      return;
    }
    found = static_cast<int32_t>(it - begin) + 1;
  }
  IndexPos = found;
}

void InsertRacerInIndex() {
  const int32_t upperBound = static_cast<int32_t>(SortKey.size()) - 1;
  // RacerCount already includes the new racer. With 211 slots the last index is 210, so the 200th
  // racer is still inserted and the 201st causes a rebuild.
  if (RacerCount > upperBound - 10 || RacerRecNos.size() != SortKey.size() || RacerCount < 1) {
    // The room of the last build is used up: the file already holds the new racer.
    const std::string name = cFLD[rf::Name][1], card = cFLD[rf::Card][1];
    // The build unpacks record after record into cFLD, so name and card are kept aside and put
    // back for the look-up that follows.
    BuildRacerIndex(racefile::RaceFilePath("RCR"));
    cFLD[rf::Name][1] = name;
    cFLD[rf::Card][1] = card;
    FindRacerInIndex();
    // The other fields were overwritten by the build as well; reading the record brings them back.
    if (IndexPos > 0) racefile::ReadRacerRecord(RacerRecNos[static_cast<size_t>(IndexPos)]);
    return;
  }
  const std::string key = RacerIndexKey(cFLD[rf::Name][1], cFLD[rf::Card][1]);
  // Entries 1..RacerCount - 1 are the racers before this one; equal keys stay in the
  // order they were added.
  auto begin = SortKey.begin() + 1;
  const auto position =
      static_cast<int32_t>(std::upper_bound(begin, begin + (RacerCount - 1), key) - begin) + 1;
  // Runs from the top down so that no entry is overwritten before it has moved: with 5 racers and
  // position 3, slot 4 goes to 5, then 3 to 4.
  for (int32_t k = RacerCount; k > position; --k) {
    SortKey[static_cast<size_t>(k)] = std::move(SortKey[static_cast<size_t>(k - 1)]);
    RacerRecNos[static_cast<size_t>(k)] = RacerRecNos[static_cast<size_t>(k - 1)];
  }
  SortKey[static_cast<size_t>(position)] = key;
  RacerRecNos[static_cast<size_t>(position)] = RacerRecordCount;
  IndexBound = position;
}

void RemoveRacerFromIndex() {
  const int32_t count = UsableCount();
  if (IndexPos < 1 || IndexPos > count)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  // Closes the gap from the bottom up, each entry moving one slot down; the last slot is then
  // blanked because its old content is a leftover.
  for (int32_t k = IndexPos + 1; k <= count; ++k) {
    SortKey[static_cast<size_t>(k - 1)] = std::move(SortKey[static_cast<size_t>(k)]);
    RacerRecNos[static_cast<size_t>(k - 1)] = RacerRecNos[static_cast<size_t>(k)];
  }
  SortKey[static_cast<size_t>(count)] = kBlankKey;
  RacerRecNos[static_cast<size_t>(count)] = 0;
  RacerCount = count - 1;
}

}  // namespace racers
