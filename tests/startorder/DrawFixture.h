#pragma once
// An open race SL1 in a temporary folder for the draw's tests: its header (level and
// discipline as the case needs), racer files built from a table, the random source and
// the clock fixed, and every report the draw shows modally kept as it was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "startorder/AutomaticDraw.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace drawtest {

inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/startorder/" + name;
}

// One racer of a test field: seed points as a number (below 0: blank; stored "0012.50" as
// the racer entry stores them), start position and
// bib (0: blank), a run-1 time (0: none).
struct Racer {
  std::string name;
  double points = -1;
  int start = 0;
  int bib = 0;
  float run1 = 0;
  bool deleted = false;
};

// A racer as the racer file holds it after the draw.
struct Stored {
  std::string name;
  std::string points;
  std::string bib, start, start2;
  float run1 = 0, total = 0;
  std::string status1;
  bool deleted = false;
  int Start() const { return static_cast<int>(common::LeadingNumber(start)); }
  int Bib() const { return static_cast<int>(common::LeadingNumber(bib)); }
  double Points() const { return common::LeadingNumber(points); }
};

inline std::string PointsText(double points) {
  return points < 0 ? std::string() : common::STRNUM(points, 4, 2);
}

inline racefile::RacerRecord MakeRecord(const Racer& r, int card) {
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, 0.0f);
  record.SetText(1, r.deleted ? racefile::kDeletedRacerName : r.name);
  record.SetText(2, std::to_string(card));
  record.SetText(4, PointsText(r.points));
  if (r.start != 0) record.SetText(6, std::to_string(r.start));
  if (r.bib != 0) record.SetText(5, std::to_string(r.bib));
  record.SetSingle(15, r.run1);
  for (int f = 27; f <= 33; ++f) record.SetSingle(f, -1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    shell::VersionText = "1.0.0";
    SetRace("FIS", " S");
    platform::SeedRandom(20240601);
    platform::SetClockOverride({2025, 12, 1, 9, 30, 15});
    reports::ShowReportViewerModal = [this] {
      shown.push_back(testsupport::ReadFileBytes(reports::RptPath));
    };
  }
  void TearDown() override { testsupport::ResetAllState(); }

  // The page settings of a fresh start (three blank lines atop TMP pages); slow, since
  // the settings store writes every key through, so only the report layout cases ask.
  static void UsePageDefaults() { reports::ApplyPageDefaults(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  std::string RacerPath() const { return Path("RCR"); }

  // The header of the fixture race with this level and discipline, read into the globals.
  void SetRace(const std::string& level, const std::string& discipline) {
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    bytes.replace(325 + 46, 2, discipline);
    bytes.replace(325 + 49, 3, level);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }

  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    int card = 1000;
    for (const Racer& r : racers) bytes += MakeRecord(r, ++card).Bytes();
    testsupport::WriteFileBytes(RacerPath(), bytes);
  }

  // n racers "RACER k" with the given seed points.
  static std::vector<Racer> Field(const std::vector<double>& points) {
    std::vector<Racer> racers;
    for (size_t i = 0; i < points.size(); ++i)
      racers.push_back({"RACER " + std::to_string(i + 1), points[i]});
    return racers;
  }

  std::vector<Stored> ReadRacers() const {
    std::vector<Stored> out;
    const std::string bytes = testsupport::ReadFileBytes(RacerPath());
    for (size_t at = 0; at + racefile::kRacerRecordLength <= bytes.size();
         at += racefile::kRacerRecordLength) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(at, racefile::kRacerRecordLength));
      Stored s;
      s.name = common::TrimStr(record.Text(1));
      s.points = record.Text(4);
      s.bib = record.Text(5);
      s.start = record.Text(6);
      s.start2 = record.Text(7);
      s.run1 = record.Single(15);
      s.total = record.Single(10);
      s.status1 = record.Text(12);
      s.deleted = record.IsDeleted();
      out.push_back(s);
    }
    return out;
  }

  // The racer at each start position (index 1..), by name; "" where none stands.
  std::vector<std::string> ByPosition() const {
    const std::vector<Stored> racers = ReadRacers();
    std::vector<std::string> at(racers.size() + 1);
    for (const Stored& s : racers)
      if (!s.deleted && s.Start() >= 1 && static_cast<size_t>(s.Start()) < at.size())
        at[static_cast<size_t>(s.Start())] = s.name;
    return at;
  }

  // The draw as the menu command starts it.
  int RunDraw() {
    reports::RptId = "RACERBIB";
    racers::BuildRacerIndex(RacerPath());
    return startorder::AssignStartPositions(RacerPath());
  }

  // The answers of a plain draw with top seed n, first bib 1 and no skipped bibs (added
  // after the case's own, which win).
  void AnswerPlainDraw(int n) {
    dialogs.Answer("This Procedure will Perform", "1");
    dialogs.Answer("Assigning Start Positions may be", std::to_string(n));
    dialogs.Answer("WARNING - SOFTWARE HAS CHANGED", "1");
    dialogs.Answer("You have Selected the Following Method", "2");
    dialogs.Answer("ASSIGN START POS 1 = BIB #", "1");
    dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", "2");
  }

  bool Exists(const std::string& path) const {
    return std::filesystem::exists(std::filesystem::path(path));
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  std::vector<std::string> shown;  // every report shown modally, as it was shown
};

}  // namespace drawtest
