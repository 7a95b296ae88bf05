#pragma once
// Shared set-up of the racer tests: every piece of shared state reset, an open race SL1 in
// a temporary folder, and racer records written as the racer file stores them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace racerstest {

// A racer as the tests write it: the texts by field number, the singles by field number.
struct Racer {
  std::string name;
  std::string card;
  std::vector<std::pair<int, std::string>> texts = {};
  std::vector<std::pair<int, float>> singles = {};
};

inline racefile::RacerRecord RecordOf(const Racer& racer) {
  racefile::RacerRecord record;
  record.SetText(1, racer.name);
  record.SetText(2, racer.card);
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  for (const auto& t : racer.texts) record.SetText(t.first, t.second);
  for (const auto& s : racer.singles) record.SetSingle(s.first, s.second);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record;
}

class RacersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceDiscipline = "SL";
    racefile::RaceLevel = "NAT";
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string RacerFile() const { return dir.file("SL1.RCR"); }

  // Writes the racers as records 1.. of the race's racer file.
  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    for (const Racer& r : racers) bytes += RecordOf(r).Bytes();
    testsupport::WriteFileBytes(RacerFile(), bytes);
  }

  racefile::RacerRecord ReadBack(int recNo) {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), recNo, record)) << recNo;
    return record;
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace racerstest
