/*
 * Moves a racer's seed points between the current record's values in cFLD and a set of text boxes,
 * and holds the limits for typed values. LoadPointsBoxes fills the boxes, PointsEntryText and
 * NextPointsBox answer each Enter, and CheckPointsBoxes is meant to run before StorePointsBoxes,
 * which writes the texts as they are. The box array has one slot more than there are boxes, so the
 * index is the box number and slot 0 stays unused. Race level and discipline are read afresh on
 * each call.
 */
#include "racers/PointsEntry.h"

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"

namespace rf = racefile::rf;

namespace racers {

using racefile::cFLD;

namespace {

bool LimitedLevel() {
  const std::string level = common::TrimStr(racefile::RaceLevel);
  return level == "FIS" || level == "NAT";
}

}  // namespace

std::array<std::string, kPointsBoxes + 1> LoadPointsBoxes() {
  if (racefile::LegacySeedPoints) {
    const int field = DisciplinePointsField(racefile::RaceDiscipline);
    // Only a blank field is filled, so points already entered for the discipline survive a second
    // load.
    if (field > 0 && common::TrimStr(cFLD[field][1]).empty())
      cFLD[field][1] = common::TrimStr(cFLD[rf::SeedPoints][1]);
    if (field == rf::SeedSX && common::TrimStr(cFLD[rf::SxSeedRank][1]).empty())
      cFLD[rf::SxSeedRank][1] = "0";
  }
  std::array<std::string, kPointsBoxes + 1> boxes;
  for (int box = 1; box <= 7; ++box) boxes[box] = common::TrimStr(cFLD[PointsBoxField(box)][1]);
  boxes[8] = common::FormatNumText(cFLD[rf::SxSeedRank][1], 4, 2);
  return boxes;
}

std::string PointsEntryText(const std::string& text, int box) {
  const std::string t = common::TrimStr(text);
  const std::string level = common::TrimStr(racefile::RaceLevel);
  if (t.empty()) {
    if (LimitedLevel()) return (box == 6 || box == 8) ? "0.00" : "999.00";
    if (level == "SRS") return "0.00";
    return "";
  }
  double value = common::LeadingNumber(t);
  // The race's discipline picks the limit, not the box: 999.5 becomes 999 in a downhill but stays
  // in a ski cross, where 1200 becomes 1000.
  if (LimitedLevel() && value > 999) {
    if (common::TrimStr(racefile::RaceDiscipline) != "SX") value = 999;
    else if (value >= 1000) value = 1000;
  }
  const std::string points = common::STRNUM(value, -4, 2);
  return box == 8 ? common::FormatNumText(points, 4, 2) : points;
}

int NextPointsBox(int box, bool fisRace) {
  // The rank box 8 comes straight after ski cross, so the order ends 6, 8, 9 in FIS races and 6,
  // 8, 7, 9 in others.
  switch (box) {
    case 6: return 8;
    case 8: return fisRace ? 9 : 7;
    case 7: return fisRace ? 8 : 9;
    default: return box + 1;
  }
}

int CheckPointsBoxes(std::array<std::string, kPointsBoxes + 1>& boxes) {
  for (int box = 1; box <= kPointsBoxes; ++box) {
    if (common::TrimStr(boxes[box]).empty()) continue;
    const double value = common::LeadingNumber(boxes[box]);
    if (box == 6 || box == 8) {
      // This cap holds at every race level and does not stop the check, unlike the limit below.
      if (value >= 1000) boxes[box] = "1000";
      continue;
    }
    if (value > 999.99 && LimitedLevel()) {
      boxes[box] = "999.00";
      return box;
    }
  }
  return 0;
}

void StorePointsBoxes(const std::array<std::string, kPointsBoxes + 1>& boxes) {
  for (int box = 1; box <= kPointsBoxes; ++box) cFLD[PointsBoxField(box)][1] = boxes[box];
  SkipNextFocus = true;
}

void PointsBoxChanged(int box, const std::string& text) {
  if (box < 1 || box > kPointsBoxes) return;
  std::string& field = cFLD[PointsBoxField(box)][1];
  // Added or removed outer blanks alone do not mark the record as changed.
  if (common::TrimStr(text) == common::TrimStr(field)) return;
  RecordChanged = true;
  field = text;
}

}  // namespace racers
