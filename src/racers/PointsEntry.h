#pragma once
// The rules of the seed-points window (frmPointsEntry), in which the operator types a
// racer's seed points for each discipline: boxes 1 to 7 edit fields 27 to 33 (downhill,
// slalom, giant slalom, super-G, combined, ski cross, Kinder Kombi), box 8 the ski cross
// seed rank (field 34). The window only shows and collects.
#include <array>
#include <string>

#include "racefile/RecordFields.h"

namespace racers {

constexpr int kPointsBoxes = 8;

// The racer field a box edits: boxes 1 to 7 the seed points from downhill on, box 8 the
// ski cross seed rank after them.
constexpr int PointsBoxField(int box) { return racefile::rf::SeedDH - 1 + box; }
static_assert(PointsBoxField(kPointsBoxes) == racefile::rf::SxSeedRank);

// What the window's boxes start with. When the racer's record was an old one whose
// per-discipline points were blank (racefile::LegacySeedPoints), the race discipline's
// field takes the seed points first (ski cross: a blank rank becomes "0").
std::array<std::string, kPointsBoxes + 1> LoadPointsBoxes();

// The text a box shows after Enter: empty gives a default by race level ("999.00", or
// "0.00" for the ski cross and rank boxes, in FIS and NAT races; "0.00" in series races;
// empty otherwise); values above 999 are limited in FIS and NAT races (ski cross: 1000 or
// more becomes 1000); two decimals; the rank box as a rounded whole number.
std::string PointsEntryText(const std::string& text, int box);

// The box the focus moves to after Enter (9 is the Exit button); FIS races have no Kinder
// Kombi box.
int NextPointsBox(int box, bool fisRace);

// Exit's check of the boxes 1..8 in order, empty ones passed over: ski cross and rank
// values of 1000 or more become 1000; another value above 999.99 in a FIS or NAT race
// becomes "999.00" and its box (returned) keeps the focus, the later boxes unchecked.
// 0 when every box passed.
int CheckPointsBoxes(std::array<std::string, kPointsBoxes + 1>& boxes);

// Exit after the check: the boxes go to fields 27 to 34 and the entry form skips its next
// focus event.
void StorePointsBoxes(const std::array<std::string, kPointsBoxes + 1>& boxes);

// A box changed: when its trimmed text differs from the field's, the field takes it and
// the entry form has unsaved changes.
void PointsBoxChanged(int box, const std::string& text);

}  // namespace racers
