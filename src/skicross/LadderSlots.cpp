/*
 * Turns seeds into first-round slot codes and slot codes back into seeds. FindSlot searches the
 * seed grid for a number of heats; LadderSlotOfSeed asks it for one seed, FillLadderSlotTable for
 * each seed of a ladder. SeedOfLadderSlot fills such a table and searches it, so both directions
 * rest on the same grids. Nothing is kept between calls.
 */
#include "skicross/LadderSlots.h"

#include <algorithm>

#include "common/Errors.h"
#include "common/Paths.h"
#include "common/TextHelpers.h"
#include "skicross/LadderFile.h"

namespace skicross {

// clang-format off
const int kSeedsOf32[8][4] = {
    {1, 16, 17, 32}, {8, 9, 24, 25}, {5, 12, 21, 28}, {4, 13, 20, 29},
    {3, 14, 19, 30}, {6, 11, 22, 27}, {7, 10, 23, 26}, {2, 15, 18, 31}};
const int kSeedsOf16[4][4] = {{1, 8, 9, 16}, {4, 5, 12, 13}, {3, 6, 11, 14}, {2, 7, 10, 15}};
// As in the two grids above, each seed stands once and each heat adds up to the same sum (18 here,
// 34 and 66 there), which shows up a mistyped cell.
const int kSeedsOf8[2][4] = {{1, 4, 5, 8}, {2, 3, 6, 7}};
// clang-format on

namespace {

std::string SlotCode(int heats, int heat, int slot) {
  std::string code = std::to_string(heats) + "_";
  if (heat < 10) code += "0";
  return code + std::to_string(heat) + "_" + std::to_string(slot);
}

// Slot code of a seed in the first round of the given number of heats; empty when the
// table has no such seed.
std::string FindSlot(int seed, int heats) {
  for (int h = 0; h < heats; ++h)
    for (int s = 0; s < 4; ++s) {
      // With 4 heats, seed 12 stands in row 1, column 2 and gives "4_02_3".
      const int cell = heats == 8   ? kSeedsOf32[h][s]
                       : heats == 4 ? kSeedsOf16[h][s]
                                    : kSeedsOf8[h][s];
      if (cell == seed) return SlotCode(heats, h + 1, s + 1);
    }
  return "";
}

}  // namespace

std::string LadderSlotOfSeed(int16_t seed, const std::string& heats) {
  int n = 0;
  if (!TryWholeNumber(heats, n) || (n != 8 && n != 4 && n != 2)) return "";
  if (seed == 0) return "";
  if (seed < 0 || seed > n * 4)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  return FindSlot(seed, n);
}

void FillLadderSlotTable(std::vector<std::string>& table, int16_t count,
                         const std::string& ladderCode) {
  if (count < 1) return;
  table.assign(static_cast<size_t>(count) + 1, "");
  const std::string code = common::TrimStr(ladderCode);
  const std::string tail = code.size() > 2 ? code.substr(code.size() - 2) : code;
  const int size = WholeNumber(tail);
  // A count below the ladder size must not leave the table short, since the seeds are written up
  // to size.
  if (static_cast<int>(table.size()) - 1 < size) table.resize(static_cast<size_t>(size) + 1);
  // Matched as text: the code "8" gives size 8 but no heats, and its entries stay empty.
  const int heats = tail == "32" ? 8 : tail == "16" ? 4 : tail == "08" ? 2 : 0;
  if (heats != 0)
    for (int seed = 1; seed <= size; ++seed)
      table[static_cast<size_t>(seed)] = FindSlot(seed, heats);
  // A count of 20 with M16 puts the filler in 17..20.
  for (int i = std::max(size + 1, 1); i <= count; ++i)
    table[static_cast<size_t>(i)] = kLadderFiller;
}

std::string SeedOfLadderSlot(const std::string& ladderFilePath, const std::string& slotCode) {
  std::string drive, folder;
  const std::string base = common::StripExtension(common::SplitPath(ladderFilePath, drive, folder));
  const std::string code = base.size() > 3 ? base.substr(base.size() - 3) : base;
  const std::string sizeText = code.size() > 2 ? code.substr(code.size() - 2) : code;
  const int size = WholeNumber(sizeText);
  std::vector<std::string> table;
  FillLadderSlotTable(table, static_cast<int16_t>(size), code);
  for (int i = 1; i <= size && i < static_cast<int>(table.size()); ++i) {
    const std::string& entry = table[static_cast<size_t>(i)];
    if (!entry.empty() && entry == slotCode) return std::to_string(i);
  }
  return "";
}

}  // namespace skicross
