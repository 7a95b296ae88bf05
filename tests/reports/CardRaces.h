#pragma once
// Races for the cards, labels and rankings of the racer file: the competitor races'
// fixture racers with run times, run statuses and discipline seed points set on their
// records, and the header's date and location text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CompetitorRaces.h"
#include "racefile/RacerRecord.h"
#include "support/TempDir.h"

namespace reportstest {

// The report file at path against its expected file in the test data (golden); with
// TRIV_WRITE_GOLDEN set the expected file is written anew first.
inline void ExpectGolden(const std::string& path, const std::string& golden) {
  const std::string expected = DataFile(golden);
  const std::string actual = testsupport::ReadFileBytes(path);
  if (std::getenv("TRIV_WRITE_GOLDEN") != nullptr) testsupport::WriteFileBytes(expected, actual);
  EXPECT_EQ(actual, testsupport::ReadFileBytes(expected)) << golden;
}

// Run times and statuses of record recNo (1-based): singles 15, 16 and 10, texts 12, 13.
inline void SetRacerRuns(const std::string& path, int recNo, float run1, float run2, float total,
                         const std::string& status1 = "", const std::string& status2 = "") {
  racefile::RacerRecord rec;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(path, recNo, rec));
  rec.SetSingle(15, run1);
  rec.SetSingle(17, run1);
  rec.SetSingle(16, run2);
  rec.SetSingle(18, run2);
  rec.SetSingle(10, total);
  rec.SetText(12, status1);
  rec.SetText(13, status2);
  racefile::WriteRacerFileRecord(path, recNo, rec);
}

// The seed points of one discipline field (27..33) of record recNo.
inline void SetSeedPoints(const std::string& path, int recNo, int field, float points) {
  racefile::RacerRecord rec;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(path, recNo, rec));
  rec.SetSingle(field, points);
  racefile::WriteRacerFileRecord(path, recNo, rec);
}

// The date-and-location text of the header's parameter record (columns 4-46).
inline void SetDateLocation(const std::string& path, const std::string& text) {
  std::string bytes = testsupport::ReadFileBytes(path);
  std::string field = text.substr(0, 43);
  field.resize(43, ' ');
  bytes.replace(5 * 65 + 3, 43, field);
  testsupport::WriteFileBytes(path, bytes);
}

}  // namespace reportstest
