#pragma once
// Shared set-up of the para-factor tests: every piece of shared state reset, an open slalom
// race SL1 in a temporary folder with a dialog script, its factor table imported from a
// factor file, and racers written as the racer file stores them (times as entered in 17 and
// 18, as used in 15 and 16, the factor in 37, the class in 35).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/FileNumbers.h"
#include "points/FactorFiles.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace paratest {

inline std::string Fixture(const std::string& name) {
  return testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/points/" + name);
}

// The factors of most cases: slalom 0.85 for LW2, a blank slalom value for LW6, no SC
// column at all.
inline const std::string kFactors =
    "Class,DH,SL,GS,SG\r\n"
    "LW2,0.80,0.85,0.82,0.84\r\n"
    "LW6,0.90,,0.93,0.94\r\n"
    "B1,0.70,0.72,0.74,0.76\r\n";

struct Racer {
  std::string name = "SMITH John";
  std::string card = "1234567";
  std::string bib = "7";
  std::string group;         // the para class
  float run1 = 0, run2 = 0;  // as entered; 0 no time
  std::vector<std::pair<int, float>> singles = {};
  std::vector<std::pair<int, std::string>> texts = {};
};

inline racefile::RacerRecord RecordOf(const Racer& r) {
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetText(1, r.name);
  record.SetText(2, r.card);
  record.SetText(5, r.bib);
  record.SetText(35, r.group);
  record.SetSingle(15, r.run1);
  record.SetSingle(17, r.run1);
  record.SetSingle(16, r.run2);
  record.SetSingle(18, r.run2);
  record.SetSingle(37, 1.0f);
  for (const auto& t : r.texts) record.SetText(t.first, t.second);
  for (const auto& s : r.singles) record.SetSingle(s.first, s.second);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record;
}

// A deleted racer as the entry form leaves it: the name replaced, the rest as it was.
inline racefile::RacerRecord DeletedRecordOf(const Racer& r) {
  racefile::RacerRecord record = RecordOf(r);
  record.SetText(1, racefile::kDeletedRacerName);
  return record;
}

class ParaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    dialogs = std::make_unique<testsupport::ScriptedDialogs>();
    racefile::RaceFolder = race.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceLevel = "NAT";
    racefile::RaceDiscipline = " S";
    shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
  }
  void TearDown() override {
    dialogs.reset();
    testsupport::ResetAllState();
  }

  std::string RacerFile() const { return race.file("SL1.RCR"); }
  std::string FacFile() const { return race.file("SL1.FAC"); }

  // A text file in a folder of its own (not the race folder).
  std::string PutFile(const std::string& name, const std::string& bytes) {
    const std::string path = files.file(name);
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }

  // Imports the factor text as the race's factor table.
  bool ImportFactors(const std::string& text) {
    std::vector<points::ImportFieldDef> fields;
    return points::ImportTextToTable(PutFile("factors.txt", text), points::kFactorDescription,
                                     points::FactorDbPath(), points::kFactorTable,
                                     points::kFactorColumns, points::kFactorKey, fields);
  }

  void WriteRecords(const std::vector<racefile::RacerRecord>& records) {
    std::string bytes;
    for (const auto& r : records) bytes += r.Bytes();
    testsupport::WriteFileBytes(RacerFile(), bytes);
  }
  void WriteRacers(const std::vector<Racer>& racers) {
    std::vector<racefile::RacerRecord> records;
    records.reserve(racers.size());
    for (const Racer& r : racers) records.push_back(RecordOf(r));
    WriteRecords(records);
  }
  racefile::RacerRecord ReadRecord(int recNo) {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), recNo, record));
    return record;
  }
  // A racer's field as unpacked into cFLD.
  std::string Field(int recNo, int field) {
    racefile::RacerRec = ReadRecord(recNo);
    racefile::UnpackRacerRecord();
    return racefile::cFLD[static_cast<size_t>(field)][1];
  }

  testsupport::TempDir race, files;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
};

}  // namespace paratest
