#pragma once
// The oldest racer file layouts, outside what the version readers handle: the 128-byte
// all-text layout (four variants, chosen per record), the 138-byte layout and the 157-byte
// layout of versions 6.0 and 6.6. Each old record becomes one current racer record.
#include <string>

#include "racefile/RacerRecord.h"

namespace racefile {

enum class OldRacerLayout { Text128, Bytes138, Bytes157 };

// Variant of a 128-byte record: 'A' when its end-of-line field at 86 is CR LF, else 'B'
// (at 85), else 'C' (at 84), else 'D'.
char Text128Variant(const std::string& record);

// Puts a text into a racer field left-aligned, blank-filled or cut to its width, whatever
// the field's own alignment: texts of the old layouts keep the places they were stored in.
void PutLeft(RacerRecord& record, int field, const std::string& text);

// The current record built from one old record; option "Y" blanks bibs, start positions,
// times and results, every other option copies everything.
RacerRecord ConvertOldRacerRecord(const std::string& oldRecord, OldRacerLayout layout,
                                  const std::string& option);

}  // namespace racefile
