#pragma once
// The ski cross ladder file: fixed records of 56 bytes without line ends, shared with the
// timing program (the exchange file, the result files it returns and the result copy in
// the race folder). Records are addressed by (h, s): h 100, 200 or 250 name the racer-list,
// text and rank records (record h + s), any other h is a heat and s its slot (record
// (h - 1) * 6 + s). Every call opens the file, moves one record and closes it again.
#include <array>
#include <cstdint>
#include <string>

namespace skicross {

constexpr int kLadderRecordLength = 56;

// The thirteen record fields, index 1..13 (0 unused): 1 seed, 2 ladder bib, 3 place,
// 4 status, 5 slot digit, 6 ladder rank, 7 first-round slot code, 8 second code,
// 9 ranking code (heat-slot records); 10 name, 11 nation, 12 category (racer-list
// records; 10 is also the rank text of a rank record); 13 text line (text records).
using LadderFields = std::array<std::string, 14>;

enum class LadderRecordKind { None, HeatSlot, RacerList, Text, Rank };

// Record number of an address, and the kind a record number belongs to.
int LadderRecordNumber(int16_t h, int16_t s);
LadderRecordKind LadderKindOf(int recordNumber);

// The ladder size of the loaded result file ("16", "32"...), from LadderCode.
extern std::string LadderSizeText;

// Writes one record in place (a missing file is created; nothing else of the file
// changes). An address of no kind shows "Write Error no such record for Ladder" and
// leaves the file alone. File errors pass to the caller.
void WriteLadderRecord(const std::string& path, int16_t h, int16_t s, const LadderFields& fields);

// Reads one record into the fields its kind carries and leaves the others as passed.
// A record beyond the end of the file, or of a missing file, reads as NUL bytes; a
// missing file is not created. wholeRecord (when given) tells whether all 56 bytes of the
// record lie inside the file. File errors pass to the caller.
void ReadLadderRecord(const std::string& path, int16_t h, int16_t s, LadderFields& fields,
                      bool* wholeRecord = nullptr);

// True when the file holds a rank record for the seed (1..48); rankText gets its text,
// empty for "~" or when false. Never raises an error.
bool ReadLadderRankRecord(const std::string& path, const std::string& seedText,
                          std::string& rankText);

// Slots per heat the ranking reads: 6 for ladders of 24 and 48, else 4. A LadderSizeText
// that is no number is error 13 for the caller's trap.
int16_t LadderHeatSize();

// The text, trimmed, as a whole number (halves to the even neighbour): false when it is
// not a number or lies outside 16 bits.
bool TryWholeNumber(const std::string& text, int& value);
// The same, with error 13 for a text that is not a number and 6 for one too large.
int WholeNumber(const std::string& text);

}  // namespace skicross
