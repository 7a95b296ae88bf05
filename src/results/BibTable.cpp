/*
 * Finds a racer's position in the bib-sorted table by binary search, leaving the answer in shared
 * state. The keys must be in ascending order, or racers can be missed.
 */
#include "results/BibTable.h"

#include <cmath>
#include <cstddef>

#include "common/NumberText.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace results {

namespace {

// Gives -1 for a position outside the table instead of reading past it.
long long KeyAt(int32_t position) {
  if (position < 1 || static_cast<size_t>(position) >= racefile::SortKey.size()) return -1;
  return std::llround(common::LeadingNumber(racefile::SortKey[static_cast<size_t>(position)]));
}

}  // namespace

void FindBibInTable() {
  const long long bib = std::llround(common::LeadingNumber(racefile::cFLD[rf::Bib][1]));
  int32_t low = 1;
  racers::IndexBound = racefile::RacerCount;
  racers::IndexPos = 0;
  // An empty table has no key to compare: nothing is found.
  if (racefile::RacerCount < 1) return;
  int32_t previous = 0;
  for (;;) {
    const int32_t middle = (racers::IndexBound + low) / 2;
    if (KeyAt(low) == bib) {
      racers::IndexPos = low;
      return;
    }
    if (KeyAt(middle) == bib) {
      racers::IndexPos = middle;
      return;
    }
    if (KeyAt(racers::IndexBound) == bib) {
      racers::IndexPos = racers::IndexBound;
      return;
    }
    if (KeyAt(middle) > bib) racers::IndexBound = middle;
    else if (KeyAt(middle) < bib) low = middle;
    // A repeated middle means the bounds can close in no further. With keys 3, 7, 9 and bib 8,
    // middle is 2 twice and IndexPos stays 0.
    if (middle == previous) return;
    previous = middle;
  }
}

}  // namespace results
