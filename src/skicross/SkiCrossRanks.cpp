/*
 * Tests the racer whose fields are currently in cFLD and changes nothing, so the caller must have
 * unpacked that racer first.
 */
#include "skicross/SkiCrossRanks.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RecordFields.h"

namespace rf = racefile::rf;

namespace skicross {

bool IsRankedSkiCrossDnf() {
  if (common::TrimStr(racefile::RaceDiscipline) != "SX") return false;
  const auto& f = racefile::cFLD;
  if (common::TrimStr(f[rf::Run1Status][1]) != "DNF") return false;
  if (common::TrimStr(f[rf::LadderBib][1]).empty()) return false;
  const double rank = common::LeadingNumber(f[rf::SxRaceRank][1]);
  // A blank rank reads as 0 and fails the lower bound.
  return rank >= 1 && rank <= 998;
}

}  // namespace skicross
