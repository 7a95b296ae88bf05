#pragma once
// An open race SL1 in a temporary folder for the run-time loaders, totals and series
// points: its header (level, discipline, gender as the case needs), racers written from a
// table, start lists, run-time files handed to the file dialog, the clock fixed, and the
// racer file read back field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Dialogs.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace loadtest {

inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/results/" + name;
}

// One racer as the test writes it: run times as stored (0 none), statuses, gates, class.
struct Racer {
  Racer(int bib = 0, std::string name = "", float run1 = 0, float run2 = 0,
        std::string status1 = "", std::string status2 = "", std::string gate1 = "",
        std::string gate2 = "", std::string group = "")
      : bib(bib),
        name(std::move(name)),
        run1(run1),
        run2(run2),
        status1(std::move(status1)),
        status2(std::move(status2)),
        gate1(std::move(gate1)),
        gate2(std::move(gate2)),
        group(std::move(group)) {}
  int bib;
  std::string name;
  float run1, run2;
  std::string status1, status2;
  std::string gate1, gate2;
  std::string group;
  std::string category;
  float total = 0;
  bool deleted = false;
};

inline racefile::RacerRecord MakeRecord(const Racer& r, int card) {
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  record.SetText(1, r.deleted ? racefile::kDeletedRacerName
                              : (r.name.empty() ? "RACER " + std::to_string(r.bib) : r.name));
  record.SetText(2, std::to_string(1000000 + card));
  if (r.bib != 0) record.SetText(5, std::to_string(r.bib));
  record.SetText(6, std::to_string(card));
  record.SetText(8, r.category);
  record.SetText(12, r.status1);
  record.SetText(13, r.status2);
  record.SetText(14, r.gate1);
  record.SetText(45, r.gate2);
  record.SetText(35, r.group);
  record.SetSingle(15, r.run1);
  record.SetSingle(17, r.run1);
  record.SetSingle(16, r.run2);
  record.SetSingle(18, r.run2);
  record.SetSingle(10, r.total);
  record.SetSingle(37, 1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record;
}

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    shell::VersionText = "1.0.0";
    shell::DataFolder = data.folder();
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
    SetRace("NAT", " G", "M");
    platform::SetClockOverride({2025, 12, 1, 9, 30, 15});
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest& request) {
      requests.push_back(request);
      return chosen;
    });
    StartLists("RN1");
  }
  void TearDown() override { testsupport::ResetAllState(); }

  void SetRace(const std::string& level, const std::string& discipline, const std::string& gender,
               const std::string& codex = "12345") {
    racefile::RaceLevel = level;
    racefile::RaceDiscipline = discipline;
    racefile::RaceGender = gender;
    racefile::RaceCodex = codex;
  }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  std::string RacerPath() const { return Path("RCR"); }

  void StartLists(const std::string& codes) {
    for (const std::string& code : common::SplitAt(codes, ','))
      testsupport::WriteFileBytes(Path(code), "LIST\r\n");
  }

  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    int card = 0;
    for (const Racer& r : racers) bytes += MakeRecord(r, ++card).Bytes();
    testsupport::WriteFileBytes(RacerPath(), bytes);
    before = bytes;
  }

  // A run-time file in a folder of its own, chosen in the file dialog.
  void ChooseFile(const std::string& name, const std::string& bytes) {
    chosen = files.file(name);
    testsupport::WriteFileBytes(chosen, bytes);
  }
  void ChooseFixture(const std::string& name) { chosen = DataFile(name); }

  // Racer field as unpacked from record recNo of the racer file.
  std::string Field(int recNo, int field) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerPath(), recNo, record));
    racefile::RacerRec = record;
    racefile::UnpackRacerRecord();
    return racefile::cFLD[static_cast<size_t>(field)][1];
  }
  racefile::RacerRecord Record(int recNo) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerPath(), recNo, record));
    return record;
  }

  // The prompts that hold the text.
  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& p : dialogs.Prompts())
      if (p.find(text) != std::string::npos) ++n;
    return n;
  }

  // A work copy (or any writer's temporary) left beside the racer file: its name, else "".
  std::string WorkCopyLeft() const {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(RacerPath()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (common::IsWriterTemporaryName(name) || name.find(".work") != std::string::npos)
        return name;
    }
    return "";
  }

  // The racer file as written by WriteRacers, no work copy left beside it.
  void ExpectUntouched() const {
    EXPECT_EQ(testsupport::ReadFileBytes(RacerPath()), before);
    EXPECT_EQ(WorkCopyLeft(), "");
    EXPECT_FALSE(results::RecalcNeeded);
  }

  testsupport::TempDir dir, files, data;
  testsupport::ScriptedDialogs dialogs;
  std::string chosen;
  std::string before;
  std::vector<shell::FileDialogRequest> requests;
};

// A racer of the crowded fields the results tests list: runs, statuses, gates, start
// positions, and card, category and group where they differ from the usual.
struct CrowdedRacer {
  std::string name;
  float run1 = 0, run2 = 0;
  std::string status1, status2, gate1, gate2;
  std::string start1, start2;
  std::string card, category = "U16", group = "G1";
  bool deleted = false;
};

// The racer file of such a field: card 100000 + record number unless given, clubs, nations
// and birth years in turn; `finish` adds what one test's records hold besides.
inline std::string CrowdedFieldBytes(
    const std::vector<CrowdedRacer>& field,
    const std::function<void(racefile::RacerRecord&, const CrowdedRacer&)>& finish) {
  std::string bytes;
  int k = 0;
  for (const CrowdedRacer& e : field) {
    ++k;
    Racer base{k, e.name, e.run1, e.run2, e.status1, e.status2, e.gate1, e.gate2, e.group};
    base.category = e.category;
    base.deleted = e.deleted;
    racefile::RacerRecord record = MakeRecord(base, k);
    record.SetText(2, e.card.empty() ? std::to_string(100000 + k) : e.card);
    record.SetText(3, "CLUB" + std::to_string(k % 4));
    record.SetText(4, "25.00");
    record.SetText(6, e.start1);
    record.SetText(7, e.start2);
    record.SetText(19, std::to_string(2008 + k % 3));
    record.SetText(20, k % 2 == 0 ? "CAN" : "USA");
    finish(record, e);
    bytes += record.Bytes();
  }
  return bytes;
}

}  // namespace loadtest
