/*
 * Picks the snow seed at random, marks the chosen start positions in memory and writes one line
 * per position to the SNS file. DrawNumber, filled by RandomPermutation, supplies the offsets into
 * the candidate range. The old file and the active flag are cleared first, so a refusal leaves no
 * snow seed behind.
 */
#include "startorder/SnowSeed.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "startorder/DrawHelpers.h"
#include "startorder/DrawState.h"
#include "startorder/DrawWorkFiles.h"

namespace startorder {

bool SetSnowSeed(int topSeed, int fieldSize, int blockSize) {
  racefile::DeleteRaceFiles("SNS");
  racefile::SnowSeedActive = false;

  // A field of 60 gives 48.51 and so 48, which makes 48 to 60 the 13 candidates; a top seed of 50
  // would move the first one to 51.
  int first = static_cast<int>(std::floor(fieldSize * 0.8 + 0.51));
  if (topSeed >= first) first = topSeed + 1;
  const int candidates = fieldSize - first + 1;
  int block = blockSize;
  if (fieldSize - topSeed < block) block = fieldSize - topSeed;
  if (block < 1) {
    common::QueryBox("Snow Seed can not be set - There are to few Racers after top seed",
                     common::GetResString(1102), "", common::GetResString(1082));
    return false;
  }

  RandomPermutation(candidates);
  std::vector<bool> chosen(static_cast<size_t>(std::max(fieldSize, 0)) + 1, false);
  for (int i = 1; i <= std::min(block, candidates); ++i) {
    const int position = first - 1 + DrawNumber[static_cast<size_t>(i)];
    if (position >= 1 && position <= fieldSize) chosen[static_cast<size_t>(position)] = true;
  }

  // Two spare entries beyond the field, as the start lists expect.
  racefile::SnowSeedPositions.assign(static_cast<size_t>(std::max(fieldSize, 0)) + 3, "  ");
  racefile::SnowSeedPositions[0].clear();
  // Starts one above the block because the loop lowers it before use: a block of 6 gives the
  // earliest chosen position "*6".
  int mark = block + 1;
  for (int p = 1; p <= fieldSize; ++p) {
    if (!chosen[static_cast<size_t>(p)]) continue;
    --mark;
    racefile::SnowSeedPositions[static_cast<size_t>(p)] = ("*" + std::to_string(mark)).substr(0, 2);
  }

  const std::string source = "SetSnowSeed";
  common::FileNumberGuard file;
  common::TrapErrors(source, [&] {
    const int number = common::GetFreeFile();
    common::OpenFile(number, racefile::RaceFilePath("SNS"), common::FileMode::Output);
    // The guard takes the number only after the open has succeeded, so 0 afterwards means there is
    // no file to write.
    file.reset(number);
  });
  for (int p = 1; p <= fieldSize && file.get() != 0; ++p) {
    const std::string line =
        LastChars(std::to_string(p), 3) + racefile::SnowSeedPositions[static_cast<size_t>(p)];
    common::TrapErrors(source, [&] { common::WriteLine(file.get(), line); });
  }
  if (file.get() != 0) common::TrapErrors(source, [&] { common::FlushFile(file.get()); });
  file.reset(0);
  racefile::SnowSeedActive = true;
  return true;
}

}  // namespace startorder
