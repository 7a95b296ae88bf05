// The race the entry form's window tests type into: a national men's slalom's header and its
// racers, as their files store them.
#pragma once

#include <string>

#include "racefile/RacerRecord.h"

namespace entryrace {

inline std::string Left(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// The header with its titles, date and place.
inline std::string HeaderBytes() {
  return Left("ALPINE SKI CLUB", 65) + Left("SPRING CUP", 65) + Left("", 3 * 65) +
         Left("XXX" + Left("12-03-2026/ MONT TREMBLANT", 43) + " SMNAT1000.00 0 00", 65) +
         Left("FOOTER 1", 65) + Left("", 3 * 65);
}

// A men's racer record with no times.
inline std::string RacerBytes(const std::string& name, const std::string& card,
                              const std::string& club, const std::string& year = "2008") {
  racefile::RacerRecord record;
  record.SetText(1, name);
  record.SetText(2, card);
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[static_cast<size_t>(f)].kind ==
        racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetText(3, club);
  record.SetText(19, year);
  record.SetText(21, "M");
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

}  // namespace entryrace
