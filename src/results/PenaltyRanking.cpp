#include "results/PenaltyRanking.h"

#include <string>

#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"

namespace rf = racefile::rf;

namespace results {

std::vector<int32_t> SortRecNo2;
std::vector<int32_t> SortRecNo3;
std::vector<float> SortValue2;
std::vector<float> SortValue3;
int TopTableDepth = 10;

namespace {

using racefile::cFLD;
using racefile::SortRecNo;
using racefile::SortValue;

float FieldValue(int field) {
  return static_cast<float>(common::LeadingNumber(cFLD[static_cast<size_t>(field)][1]));
}

void ReadRecord(int fileNumber, int32_t recNo) {
  racefile::RacerRec.SetBytes(common::GetRecord(fileNumber, recNo));
  racefile::UnpackRacerRecord();
}

// The diminishing-gap exchange sort with its progress bar; first(a, b) tells whether
// entry b must come before entry a.
template <typename MustSwap, typename Swap>
void OrderingSort(int entries, MustSwap mustSwap, Swap swap) {
  common::ProgressGuard progress(0, entries, 1147, "None");
  int highWater = 0;
  common::DiminishingGapSort(
      entries,
      [&](int i, int j) {
        const bool out = mustSwap(i, j);
        if (highWater <= i) {
          ++highWater;
          common::StepProgress();
        }
        return out;
      },
      swap);
}

}  // namespace

void EraseRankingArrays() {
  SortRecNo2.clear();
  SortRecNo3.clear();
  SortValue2.clear();
  SortValue3.clear();
  TopTableDepth = 10;
}

namespace {

// The live racers holding race points, in file order: their race points, run-1 start
// positions and record numbers from entry 1; answers how many (F).
int32_t ReadFinishers(int fileNumber, int32_t count) {
  common::ProgressGuard progress(0, count, 1146, "None");
  int32_t finishers = 0;
  for (int32_t i = 1; i <= count; ++i) {
    common::StepProgress();
    ReadRecord(fileNumber, i);
    if (common::TrimStr(cFLD[rf::Name][1]) == racefile::kDeletedRacerName ||
        cFLD[rf::RacePoints][1] == "9999.99")
      continue;
    ++finishers;
    const auto j = static_cast<size_t>(finishers);
    SortValue2[j] = FieldValue(rf::RacePoints);
    SortValue3[j] = FieldValue(rf::Run1Start);
    SortRecNo3[j] = i;
  }
  return finishers;
}

// Fewer race points first; on equal points the later starter first. SortRecNo takes the
// order, SortRecNo3 keeps it for the table depth.
void SortFinishingOrder(int32_t finishers) {
  OrderingSort(
      finishers,
      [](int a, int b) {
        const auto x = static_cast<size_t>(a);
        const auto y = static_cast<size_t>(b);
        if (SortValue2[y] != SortValue2[x]) return SortValue2[y] < SortValue2[x];
        return SortValue3[y] > SortValue3[x];
      },
      [](int a, int b) {
        const auto x = static_cast<size_t>(a);
        const auto y = static_cast<size_t>(b);
        common::SwapValues(SortValue2[x], SortValue2[y]);
        common::SwapValues(SortValue3[x], SortValue3[y]);
        common::SwapValues(SortRecNo3[x], SortRecNo3[y]);
      });
  for (int32_t i = 1; i <= finishers; ++i)
    SortRecNo[static_cast<size_t>(i)] = SortRecNo3[static_cast<size_t>(i)];
}

// The top table's size n: ten, and those tied with the tenth up to place 14, never more
// than the finishers. The race points are compared as the record's texts.
int32_t TopTableSize(int fileNumber, int32_t finishers) {
  int32_t n = 10;
  const int32_t deepest = finishers < 14 ? finishers : 14;
  if (finishers > 9) {
    ReadRecord(fileNumber, SortRecNo[10]);
    const std::string tenth = cFLD[rf::RacePoints][1];
    for (int32_t place = 11; place <= deepest; ++place) {
      ReadRecord(fileNumber, SortRecNo[static_cast<size_t>(place)]);
      if (cFLD[rf::RacePoints][1] == tenth) ++n;
    }
  }
  return n > finishers ? finishers : n;
}

// The top table's racers by seed: fewer seed points first; equal seeds: more race points,
// then the earlier starter. The seed points stand uncapped here.
void SortSeedOrder(int fileNumber, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    ReadRecord(fileNumber, SortRecNo[k]);
    SortValue[k] = FieldValue(rf::SeedPoints);
    SortValue3[k] = FieldValue(rf::RacePoints);
    SortValue2[k] = FieldValue(rf::Run1Start);
    SortRecNo2[k] = SortRecNo[k];
  }
  OrderingSort(
      n,
      [](int a, int b) {
        const auto x = static_cast<size_t>(a);
        const auto y = static_cast<size_t>(b);
        if (SortValue[y] != SortValue[x]) return SortValue[y] < SortValue[x];
        if (SortValue3[y] != SortValue3[x]) return SortValue3[y] > SortValue3[x];
        return SortValue2[y] < SortValue2[x];
      },
      [](int a, int b) {
        const auto x = static_cast<size_t>(a);
        const auto y = static_cast<size_t>(b);
        common::SwapValues(SortValue[x], SortValue[y]);
        common::SwapValues(SortValue3[x], SortValue3[y]);
        common::SwapValues(SortValue2[x], SortValue2[y]);
        common::SwapValues(SortRecNo2[x], SortRecNo2[y]);
      });
}

// SortRecNo takes the seed order; the table reaches down to the deepest finishing place
// (past the ninth) of the best five seeds.
void SetTopTableDepth(int32_t n) {
  TopTableDepth = 10;
  for (int32_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    SortRecNo[k] = SortRecNo2[k];
    if (i > 5) continue;
    for (int32_t j = 1; j <= n; ++j) {
      if (SortRecNo3[static_cast<size_t>(j)] != SortRecNo[k]) continue;
      if (j > 9 && j > TopTableDepth) TopTableDepth = j;
      break;
    }
  }
}

}  // namespace

void RankRacersForPenalty() {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), racefile::RaceFilePath("RCR"), common::FileMode::Random,
                   racefile::kRacerRecordLength);
  const auto count = static_cast<int32_t>(common::RecordCount(file.get()));
  const auto size = static_cast<size_t>(count) + 11;
  EraseRankingArrays();
  SortRecNo2.assign(size, 0);
  SortRecNo3.assign(size, 0);
  SortValue2.assign(size, 0.0f);
  SortValue3.assign(size, 0.0f);
  if (SortRecNo.size() < size) SortRecNo.resize(size, 0);
  if (SortValue.size() < size) SortValue.resize(size, 0.0f);

  int32_t finishers = 0;
  if (count > 0) {
    finishers = ReadFinishers(file.get(), count);
    SortFinishingOrder(finishers);
  }
  const int32_t n = TopTableSize(file.get(), finishers);
  racefile::RacerRecordCount = n;
  racefile::RacerCount = n;
  SortSeedOrder(file.get(), n);
  SetTopTableDepth(n);
}

}  // namespace results
