/*
 * Picks the seed points field that belongs to a discipline code and returns its text from the
 * racer record unpacked last.
 */
#include "reports/DisciplineSeedPoints.h"

#include "racefile/FieldTables.h"
#include "racefile/RecordFields.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace reports {

std::string GetDisciplinePoints(const std::string& discipline) {
  int field = 0;
  if (discipline == "D") field = rf::SeedDH;
  else if (discipline == "S") field = rf::SeedSL;
  else if (discipline == "G") field = rf::SeedGS;
  else if (discipline == "SG") field = rf::SeedSG;
  else if (discipline == "SC" || discipline == "AC") field = rf::SeedSC;
  else if (discipline == "SX") field = rf::SeedSX;
  else if (discipline == "KK") field = rf::SeedKK;
  if (field == 0) return "";
  // Written for ski cross only; after any other code SxSeedRank keeps the value it had before the
  // call.
  if (field == rf::SeedSX) racers::SxSeedRank = racefile::cFLD[rf::SxSeedRank][1];
  return racefile::cFLD[static_cast<size_t>(field)][1];
}

}  // namespace reports
