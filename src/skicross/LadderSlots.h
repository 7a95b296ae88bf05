#pragma once
// Which seed starts in which heat and slot of a ladder's first round: the seed tables of
// the ladders of 32, 16 and 8, and the heat-slot codes ("8_01_1": round, heat within the
// round, slot) that name their cells.
#include <cstdint>
#include <string>
#include <vector>

namespace skicross {

// Stands in a seed table for the ranks beyond the ladder size.
inline const std::string kLadderFiller = "~~~~~~~~";

// Seed of heat h (0..7) and slot s (0..3) of the first round of each ladder size.
extern const int kSeedsOf32[8][4];
extern const int kSeedsOf16[4][4];
extern const int kSeedsOf8[2][4];

// Slot code of the seed in the table that heats selects ("08" the ladder of 32, "04" of
// 16, "02" of 8); empty for seed 0 or another heats value. A seed beyond the table is
// error 9.
std::string LadderSlotOfSeed(int16_t seed, const std::string& heats);

// Table 0..count (at least 0..ladder size) of the slot codes of seeds 1..size of the
// ladder code ("M32"), the filler beyond the size up to count; entry 0 empty. A count
// below 1 leaves the table alone. A code whose last two characters are no number is
// error 13.
void FillLadderSlotTable(std::vector<std::string>& table, int16_t count,
                         const std::string& ladderCode);

// Seed ("5") of the slot code in the ladder that the file's name names (SX1-M16.MRC:
// M16), compared exactly; empty when the code is not in the table. An empty entry never
// matches. A name whose code does not end in a number is error 13.
std::string SeedOfLadderSlot(const std::string& ladderFilePath, const std::string& slotCode);

}  // namespace skicross
