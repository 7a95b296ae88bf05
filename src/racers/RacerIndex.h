#pragma once
// The racer index: the live racers of the open race in name-and-card order, each with the
// number of its record in the racer file. It is never stored: every racer command, pick
// list and report that works on racers by name builds it from the racer file first, then
// looks racers up; the entry form keeps it current while racers are added and removed.
// Keys live in racefile::SortKey with racefile::RacerCount and RacerRecordCount, which
// the value sorts reuse: the index is valid only until another such reader runs.
//
// Build, insert and look-up all use one key (RacerIndexKey): the name normalised and in
// upper case with its accents folded (common/AccentFold: BÉLANGER sorts and is found as
// BELANGER), then the card, so the order the index is kept in is the order the look-up
// searches, and a racer who is in the race is found whatever the case or spacing of the
// name. The pick list, the points-list picker, the competitor list and the report sort keys
// fold accents too; stored texts keep their accents.
#include <cstdint>
#include <string>

namespace racers {

constexpr int kRacerKeyLength = 68;

// The key of a racer: the name's last-name part, one blank and its first-name part
// (common::SplitRacerName), then the card right-aligned in 7 (a longer card keeps its last
// 7), all in upper case and filled with blanks to 68.
std::string RacerIndexKey(const std::string& name, const std::string& card);

// The c of the capacity rule: the smallest multiple of 100 above records + 1. The index
// arrays run 0 to c + 10; an insert that would pass c live racers rebuilds the index.
int32_t RacerIndexCapacity(int32_t records);

// Rebuilds the index from the racer file at path (opened for reading: a missing file is a
// race without racers and is not created). Run-time errors go to the error dialog: Retry
// repeats the step, Ignore passes over it (an unreadable record stays out of the index).
// Every record is unpacked (cFLD keeps the last one, field 1 emptied). True when a live
// racer's category is recreational (entry::IsSpecialCategory).
bool BuildRacerIndex(const std::string& path);

// Looks up the racer of cFLD fields 1 and 2: IndexPos is its position (the first of equal
// keys) or 0, IndexBound where it would be inserted.
void FindRacerInIndex();

// Looks up the racer of cFLD field 1 whatever its card: IndexPos is the position of the one
// racer of that name, or 0 when no racer or several racers have it.
void FindRacerByNameOnly();

// Inserts the racer of cFLD fields 1 and 2 with record number RacerRecordCount; the caller
// has raised RacerCount and RacerRecordCount and written the record (SaveRacerRecord does).
// Beyond the capacity the index is rebuilt from the open race's racer file and the racer's
// record read back into cFLD.
void InsertRacerInIndex();

// Removes the entry at IndexPos (a position found by FindRacerInIndex); RacerRecordCount
// stays. A position outside 1..RacerCount is the run-time error "Subscript out of range".
void RemoveRacerFromIndex();

}  // namespace racers
