#pragma once
// The snow seed: a small block of start positions in the last fifth of the field, after
// the top seed, chosen at random and marked "*6" down to "*1" from the earliest to the
// latest, so that the run-1 start list can flag those racers. The marks live in
// racefile::SnowSeedPositions and in the race's SNS file: one line per start position,
// the position right-aligned in 3 (its last three digits) and the mark or two blanks.
namespace startorder {

// Marks min(blockSize, fieldSize - topSeed) positions among the candidates from
// Int(fieldSize * 0.8 + 0.51) (at least topSeed + 1) to fieldSize, the old SNS file
// deleted first and the new one written. True when a snow seed is set; false, with the
// message "Snow Seed can not be set - There are to few Racers after top seed", when no
// position lies after the top seed (no SNS file then). Callers store the result in
// racefile::SnowSeedActive (it is set here as well).
bool SetSnowSeed(int topSeed, int fieldSize, int blockSize);

}  // namespace startorder
