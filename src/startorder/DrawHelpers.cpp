/*
 * Sorts the live racers by seed points and gives the leading ones their start positions, drawing
 * lots among racers on equal points. SortRacersBySeedPoints leaves SortRecNo filled and the racer
 * file open, and DrawTiedRacers depends on both. Each tied group takes a new permutation from the
 * shared tables DrawNumber and DrawOrder, which the next group overwrites. The caller keeps
 * listFile and listLines between calls, so that all lines of a draw go into one listing.
 */
#include "startorder/DrawHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "platform/Random.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"

namespace startorder {

namespace rf = racefile::rf;

namespace {

using racefile::cFLD;

// 1..n in an order drawn from the random source (entry 0 unused).
std::vector<int32_t> Shuffled(int32_t n) {
  std::vector<int32_t> items(static_cast<size_t>(n) + 1);
  for (int32_t i = 0; i <= n; ++i) items[static_cast<size_t>(i)] = i;
  // Swaps each entry, from the last down, with one from 1..i. Entry i itself must be among the
  // choices, or no item could stay in place and the orders would not be equally likely.
  for (int32_t i = n; i >= 2; --i) {
    const auto j = static_cast<int32_t>(platform::RandomBelow(static_cast<uint32_t>(i))) + 1;
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
  }
  return items;
}

// Reads and unpacks record recNo of the racer file open under RacerFileNo.
void ReadRacerAt(int32_t recNo) {
  racefile::RacerRec.SetBytes(common::GetRecord(racefile::RacerFileNo, recNo));
  racefile::UnpackRacerRecord();
}

// Reads the field table, so the racer must have been read by ReadRacerAt just before.
double PointsValue() { return common::LeadingNumber(common::TrimStr(cFLD[rf::SeedPoints][1])); }

// A field's number as a single; beyond the single range it stays at the range's end.
float SingleOf(const std::string& text) {
  const double value = common::LeadingNumber(text);
  // A NaN would compare as neither smaller nor equal and upset the sort, so it counts as 0. The
  // clamp keeps the conversion to float within its defined range.
  if (std::isnan(value)) return 0.0f;
  return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

void OpenListing(int& listFile) {
  // Opening for output empties the listing, so an open one must not be opened again. listFile is
  // set only after the open succeeds; after a failure it stays 0 and the next line tries again.
  if (listFile != 0) return;
  const int number = common::GetFreeFile();
  common::OpenFile(number, ComputedDrawListPath(), common::FileMode::Output);
  listFile = number;
}

}  // namespace

void RandomPermutation(int32_t n) {
  // Cleared before the test of n, so that no older permutation survives a call with n below 1.
  DrawNumber.clear();
  DrawOrder.clear();
  if (n < 1) return;
  const std::vector<int32_t> slots = Shuffled(n);
  const std::vector<int32_t> numbers = Shuffled(n);
  DrawNumber.assign(static_cast<size_t>(n) + 1, 0);
  DrawOrder.assign(static_cast<size_t>(n) + 1, 0);
  // With n = 3, slots 2,3,1 and numbers 3,1,2, DrawOrder becomes 2,3,1 and DrawNumber(1..3)
  // becomes 2,3,1. DrawNumber(DrawOrder(k)) then gives back 3,1,2, the second shuffle.
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t slot = slots[static_cast<size_t>(k)];
    DrawOrder[static_cast<size_t>(k)] = slot;
    DrawNumber[static_cast<size_t>(slot)] = numbers[static_cast<size_t>(k)];
  }
}

void SortRacersBySeedPoints(const std::string& path, const std::string& direction) {
  using racefile::RacerCount;
  using racefile::SortRecNo;
  common::CloseChecked(racefile::RacerFileNo);
  racefile::RacerFileNo = static_cast<int16_t>(common::GetFreeFile());
  const auto records = static_cast<int32_t>(racefile::OpenRecordsIfPresent(
      racefile::RacerFileNo, path, racefile::kRacerRecordLength, common::FileAccess::ReadWrite));
  // Sized by all stored records, deleted ones included, so the live racers always fit; entry 0 and
  // ten more at the end are spare.
  const size_t size = static_cast<size_t>(records) + 11;
  SortRecNo.assign(size, 0);
  SortKeyValue.assign(size, 0.0f);
  SortTieValue.assign(size, 0.0f);
  racefile::SortValue.assign(size, 0.0f);
  RacerCount = records;
  racefile::RacerRecordCount = records;

  common::ProgressGuard reading;
  if (records > 0) reading.Show(0, records, 1146, "None");
  int32_t live = 0;
  for (int32_t i = 1; i <= records; ++i) {
    common::StepProgress();
    ReadRacerAt(i);
    if (racefile::RacerRec.IsDeleted()) continue;
    ++live;
    // Live racers close up without gaps while SortRecNo keeps the file's numbering: with record 2
    // of 4 deleted it holds 1,3,4.
    SortKeyValue[static_cast<size_t>(live)] = SingleOf(cFLD[rf::SeedPoints][1]);
    SortTieValue[static_cast<size_t>(live)] = SingleOf(cFLD[rf::Run1Start][1]);
    SortRecNo[static_cast<size_t>(live)] = i;
  }
  reading.Unload();
  // Until here RacerCount held the number of stored records; from now on it counts live racers
  // only.
  RacerCount = live;

  const bool descending = direction == "D";
  common::ProgressGuard sorting(0, live, 1147, "None");
  int32_t furthest = 0;
  common::DiminishingGapSort(
      live,
      [&](int i, int j) {
        // The sort compares the same index many times. Stepping only when i passes its highest
        // value so far keeps the bar within its range of live steps.
        if (i > furthest) {
          furthest = i;
          common::StepProgress();
        }
        const float a = SortKeyValue[static_cast<size_t>(i)];
        const float b = SortKeyValue[static_cast<size_t>(j)];
        // True means the pair stands in the wrong order. Equal points fall through to the start
        // position, which ascends in both directions.
        if (a != b) return descending ? a < b : a > b;
        return SortTieValue[static_cast<size_t>(i)] > SortTieValue[static_cast<size_t>(j)];
      },
      [&](int i, int j) {
        // The three tables are parallel, so they must be swapped together or a record number would
        // end up with another racer's points.
        std::swap(SortKeyValue[static_cast<size_t>(i)], SortKeyValue[static_cast<size_t>(j)]);
        std::swap(SortTieValue[static_cast<size_t>(i)], SortTieValue[static_cast<size_t>(j)]);
        std::swap(SortRecNo[static_cast<size_t>(i)], SortRecNo[static_cast<size_t>(j)]);
      });
}

void DrawTiedRacers(int32_t topEnd, const std::string& invert, int& listFile, int& listLines) {
  const int32_t n = topEnd - 1;
  if (n < 1) return;
  // The count is tested as well as the table size, because the spare entries of SortRecNo would
  // otherwise pass as racers.
  if (n > racefile::RacerCount || static_cast<size_t>(n) >= racefile::SortRecNo.size())
    common::ThrowSubscriptOutOfRange();
  const auto recNo = [](int32_t k) { return racefile::SortRecNo[static_cast<size_t>(k)]; };
  TopSeedTable.assign(static_cast<size_t>(n) + 1, {0, 0, 0});
  int32_t base = 0;
  int32_t step = 1;
  // base is the position given last and step the direction. For topEnd 6 the normal order counts
  // up from 0 to 1..5, the inverted one down from 6 to 5..1.
  if (invert == "Y") {
    base = topEnd;
    step = -1;
  }
  for (int32_t k = 1; k <= n; ++k) TopSeedTable[static_cast<size_t>(k)][2] = recNo(k);

  // Places the run of racers first..last, all on equal points.
  const auto placeRun = [&](int32_t first, int32_t last) {
    const int32_t size = last - first + 1;
    // A racer alone on its points needs no draw and gets no line in the listing.
    if (size == 1) {
      base += step;
      TopSeedTable[static_cast<size_t>(first)][1] = base;
      return;
    }
    RandomPermutation(size);
    for (int32_t j = 1; j <= size; ++j) {
      const int32_t drawn = DrawOrder[static_cast<size_t>(j)];
      const int32_t place = DrawNumber[static_cast<size_t>(drawn)];
      // With base 2 and a run of three, place 2 becomes position 4; inverted, with base 4, it
      // becomes 2.
      TopSeedTable[static_cast<size_t>(first - 1 + j)][1] = base + place * step;
      ReadRacerAt(recNo(first - 1 + j));
      std::string points = common::TrimStr(cFLD[rf::SeedPoints][1]);
      WriteComputedDrawLine(listFile, listLines, 7, racefile::Fit(cFLD[rf::Name][1], 21), points,
                            drawn, common::RightAlignInt(place), "");
    }
    // Moved only after the whole run, since every place in it counts from the same base.
    base += size * step;
  };

  ReadRacerAt(recNo(1));
  int32_t runStart = 1;
  double runValue = PointsValue();
  for (int32_t i = 2; i <= n; ++i) {
    ReadRacerAt(recNo(i));
    // Taken before placeRun, which reads other records and so replaces the field table.
    const double value = PointsValue();
    if (value == runValue) continue;
    placeRun(runStart, i - 1);
    runStart = i;
    runValue = value;
  }
  // No change of points follows the last run, so the loop leaves it to be placed here.
  placeRun(runStart, n);
}

void AppendComputedDrawLine(int& listFile, int& listLines, const std::string& line) {
  const std::string source = "WriteComputedDrawLine";
  // Opening and writing are trapped separately; when the open fails the write is skipped.
  if (common::TrapErrors(source, [&] { OpenListing(listFile); }))
    common::TrapErrors(source, [&] { common::WriteLine(listFile, line); });
  ++listLines;
}

void WriteComputedDrawLine(int& listFile, int& listLines, int code, const std::string& name,
                           std::string& points, int32_t drawn, const std::string& startText,
                           const std::string& bibText) {
  const double value = common::LeadingNumber(points);
  if (value > 0) points = LastChars(common::STRNUM(value, -4, 2), 7);
  std::string codeText = std::to_string(code) + "   ";
  codeText.resize(3);
  // With a name of 21 characters the points start in column 26, where PrintComputerDrawResults
  // reads them. Callers must therefore pass the name already fitted.
  const std::string line = codeText + name + " " + points + "  " +
                           LastChars(std::to_string(drawn), 3) + "   " + startText + "  " + bibText;
  AppendComputedDrawLine(listFile, listLines, line);
}

}  // namespace startorder
