#pragma once
// Race fixtures for the opening, copy and conversion tests, built byte by byte: current
// racer records, the older racer layouts at their documented offsets, header files, and
// the clean state every case starts from.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "platform/Clock.h"
#include "racefile/AgeCategory.h"
#include "racefile/CopyOptions.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace openfix {

inline std::string F32(float v) {
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return s;
}

inline float ToF32(const std::string& bytes, size_t offset) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return std::bit_cast<float>(bits);
}

// A record of the given length: blanks, CR LF at its end.
inline std::string BlankRecord(int length) {
  std::string r(static_cast<size_t>(length), ' ');
  r[length - 2] = '\r';
  r[length - 1] = '\n';
  return r;
}

inline void Put(std::string& rec, int offset, const std::string& bytes) {
  rec.replace(static_cast<size_t>(offset), bytes.size(), bytes);
}

inline void PutF(std::string& rec, int offset, float v) { Put(rec, offset, F32(v)); }

// Field text of a 243-byte record, by the current layout.
inline std::string FieldText(const std::string& rec, int field) {
  const auto& l = racefile::RacerFieldLayouts[field];
  return rec.substr(static_cast<size_t>(l.offset), static_cast<size_t>(l.width));
}
inline float FieldSingle(const std::string& rec, int field) {
  return ToF32(rec, static_cast<size_t>(racefile::RacerFieldLayouts[field].offset));
}

// A current racer with the usual data.
struct Racer {
  std::string name = "SMITH John";
  std::string card = "1234567";
  std::string club = "ABC";
  std::string bib = "12", start1 = "3", start2 = "9";
  std::string category = "U16";
  std::string birthYear = "2010", nation = "CAN";
  std::string statuses = "      ";
  float run1 = 45.5f, run2 = 46.25f, total = 91.75f, points = 12.5f;
  std::string gate1, gate2;
  std::string group = "GRP";
  float paraFactor = 0;
};

inline std::string CurrentRecord(const Racer& r) {
  racefile::RacerRecord rec;
  rec.SetText(1, r.name);
  rec.SetText(2, r.card);
  rec.SetText(3, r.club);
  rec.SetText(4, "0012.50");
  rec.SetText(5, r.bib);
  rec.SetText(6, r.start1);
  rec.SetText(7, r.start2);
  rec.SetText(8, r.category);
  rec.SetText(9, r.birthYear.substr(2));
  rec.SetSingle(10, r.total);
  rec.SetSingle(11, r.points);
  rec.SetText(12, r.statuses.substr(0, 3));
  rec.SetText(13, r.statuses.substr(3, 3));
  rec.SetText(14, r.gate1);
  rec.SetSingle(15, r.run1);
  rec.SetSingle(16, r.run2);
  rec.SetSingle(17, r.run1);
  rec.SetSingle(18, r.run2);
  rec.SetText(19, r.birthYear);
  rec.SetText(20, r.nation);
  rec.SetText(21, "M");
  rec.SetSingle(22, 1.5f);
  for (int f = 27; f <= 33; ++f) rec.SetSingle(f, static_cast<float>(f));
  rec.SetText(35, r.group);
  rec.SetSingle(37, r.paraFactor);
  rec.SetSingle(38, 3.0f);
  rec.SetSingle(39, 4.0f);
  rec.SetText(40, r.card);
  rec.SetText(45, r.gate2);
  rec.SetVersion(racefile::kRacerRecordVersion);
  rec.SetLineEnd();
  return rec.Bytes();
}

// Header file: five titles, the parameter record, three footers, the ladder code.
inline std::string HeaderFile(const std::string& discipline, const std::string& gender,
                              const std::string& level, const std::string& pad = "0000.00",
                              const std::string& seriesTail = " 0 00 ") {
  auto rec = [](std::string t) {
    t.resize(65, ' ');
    return t;
  };
  std::string out;
  for (int i = 1; i <= 5; ++i) out += rec("TITLE " + std::to_string(i));
  std::string p = "XXX";
  std::string date = "01-02-2025 MONT TREMBLANT";
  date.resize(43, ' ');
  p += date;
  p += discipline.size() == 1 ? " " + discipline : discipline;
  p += gender;
  p += level;
  p += pad;
  p += seriesTail;
  out += rec(p);
  for (int i = 1; i <= 3; ++i) out += rec("FOOTER " + std::to_string(i));
  out += rec("");
  return out;
}

// The state every case starts from: every piece of shared state reset, on a fixed clock.
inline void CleanState() {
  testsupport::ResetAllState();
  platform::SetClockOverride({2025, 3, 15, 12, 0, 0});
}

}  // namespace openfix
