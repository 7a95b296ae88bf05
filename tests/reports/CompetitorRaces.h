#pragma once
// Races for the competitor list and sort key tests: the report fixture's race SL1 with its
// header turned into the level, discipline and gender a case needs, and a racer file
// written from a short table of racers.
#include <string>
#include <vector>

#include "ReportsFixture.h"
#include "racefile/RacerRecord.h"
#include "support/TempDir.h"

namespace reportstest {

// One racer as the list reads it; texts are stored as the racer file holds them.
struct FixtureRacer {
  std::string name;
  std::string card = "1234567";
  std::string club;
  std::string points = "0100.00";  // field 4, "####.##"
  std::string bib;
  std::string start;  // run-1 start position
  std::string category;
  std::string birthYear;
  std::string nation;
  std::string gender = "M";
  std::string seedRank;  // field 34
  std::string group;     // field 35
};

inline std::string RacerBytes(const FixtureRacer& r) {
  racefile::RacerRecord rec;
  rec.SetText(1, r.name);
  rec.SetText(2, r.card);
  rec.SetText(3, r.club);
  rec.SetText(4, r.points);
  rec.SetText(5, r.bib);
  rec.SetText(6, r.start);
  rec.SetText(8, r.category);
  rec.SetText(9, r.birthYear.size() == 4 ? r.birthYear.substr(2) : "");
  rec.SetText(12, "   ");
  rec.SetText(13, "   ");
  rec.SetText(19, r.birthYear);
  rec.SetText(20, r.nation);
  rec.SetText(21, r.gender);
  rec.SetText(34, r.seedRank);
  rec.SetText(35, r.group);
  for (int f = 27; f <= 33; ++f) rec.SetSingle(f, -1.0f);
  rec.SetVersion(racefile::kRacerRecordVersion);
  rec.SetLineEnd();
  return rec.Bytes();
}

inline void WriteRacers(const std::string& path, const std::vector<FixtureRacer>& racers) {
  std::string bytes;
  for (const auto& r : racers) bytes += RacerBytes(r);
  testsupport::WriteFileBytes(path, bytes);
}

// The header record of the race parameters (record 6) with its discipline (two
// characters), gender and level replaced.
inline void SetRaceHeader(const std::string& path, const std::string& discipline,
                          const std::string& gender, const std::string& level) {
  std::string bytes = testsupport::ReadFileBytes(path);
  const size_t parameters = 5 * 65;
  bytes.replace(parameters + 46, 2, discipline);
  bytes.replace(parameters + 48, 1, gender);
  bytes.replace(parameters + 49, 3, level);
  testsupport::WriteFileBytes(path, bytes);
}

}  // namespace reportstest
