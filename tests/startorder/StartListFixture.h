#pragma once
// An open race SL1 for the start-list tests: the report fixture's header with the level,
// discipline and gender a case needs, a jury file of ten records and a course-setter file,
// racer files built from a table, the clock fixed and the page defaults of a fresh start.
// The viewer records the file it was shown on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace startlisttest {

inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/startorder/" + name;
}

// Compares a written file with its expected file; with TRIV_WRITE_GOLDEN set, a file that
// differs is written over the fixture instead (to renew it after a change).
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = DataFile(name);
  if (std::getenv("TRIV_WRITE_GOLDEN") != nullptr) testsupport::WriteFileBytes(path, actual);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(actual, testsupport::ReadFileBytes(path)) << name;
}

// One racer as the racer file holds it; empty texts stay blank.
struct Racer {
  Racer() = default;
  Racer(std::string name, std::string card, int start, int bib, std::string club = "MSA",
        std::string nation = "CAN", std::string category = "", std::string points = "0100.00")
      : name(std::move(name)),
        card(std::move(card)),
        start(start),
        bib(bib),
        club(std::move(club)),
        nation(std::move(nation)),
        category(std::move(category)),
        points(std::move(points)) {}

  std::string name;
  std::string card = "1234567";
  int start = 0;  // run-1 start position, 0 blank
  int bib = 0;    // 0 blank
  std::string club = "MSA";
  std::string nation = "CAN";
  std::string category;
  std::string points = "0100.00";
  float run1 = 0;         // seconds
  std::string status1;    // "DNF" ...
  std::string birthYear;  // four digits
  std::string group;
  int start2 = 0;  // run-2 start position already stored
  std::string status2;
};

inline racefile::RacerRecord MakeRecord(const Racer& r) {
  racefile::RacerRecord record;
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      record.SetSingle(f, 0.0f);
  record.SetText(1, r.name);
  record.SetText(2, r.card);
  record.SetText(3, r.club);
  record.SetText(4, r.points);
  if (r.bib != 0) record.SetText(5, std::to_string(r.bib));
  if (r.start != 0) record.SetText(6, std::to_string(r.start));
  if (r.start2 != 0) record.SetText(7, std::to_string(r.start2));
  record.SetText(8, r.category);
  record.SetText(12, r.status1);
  record.SetText(13, r.status2);
  record.SetSingle(15, r.run1);
  record.SetText(19, r.birthYear);
  record.SetText(20, r.nation);
  record.SetText(21, "M");
  record.SetText(35, r.group);
  for (int f = 27; f <= 33; ++f) record.SetSingle(f, -1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record;
}

// A racer as read back.
struct Stored {
  std::string name, bib, start, start2, status2;
  int Start() const { return static_cast<int>(common::LeadingNumber(start)); }
  int Bib() const { return static_cast<int>(common::LeadingNumber(bib)); }
  int Start2() const { return static_cast<int>(common::LeadingNumber(start2)); }
};

class StartListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    shell::VersionText = "1.0.0";
    platform::SetClockOverride({2025, 12, 1, 9, 30, 15});
    reports::ApplyPageDefaults();
    SetRace("FIS", " S");
    WriteJury(10);
    WriteForerunners(3);
    reports::ShowReportViewer = [this] { viewed.push_back(reports::RptPath); };
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  bool Exists(const std::string& extension) const {
    return std::filesystem::exists(std::filesystem::path(Path(extension)));
  }
  std::string Read(const std::string& extension) const {
    return testsupport::ReadFileBytes(Path(extension));
  }

  // The fixture header with this level, discipline and gender, read into the globals.
  void SetRace(const std::string& level, const std::string& discipline,
               const std::string& gender = "M") {
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    bytes.replace(325 + 46, 2, discipline);
    bytes.replace(325 + 48, 1, gender);
    bytes.replace(325 + 49, 3, level);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }

  // Jury records: official number, name and two values per row; row 10 holds the codex.
  void WriteJury(int records) {
    std::string bytes;
    for (int r = 1; r <= records; ++r) {
      std::string record(75, ' ');
      auto put = [&](size_t at, const std::string& text) { record.replace(at, text.size(), text); };
      put(0, "12" + std::to_string(r));
      put(21, "OFFICIAL " + std::string(1, static_cast<char>('A' + r - 1)) + " (CAN)");
      put(42, "VALUE " + std::to_string(r));
      put(59, r == 10 ? "1234" : "THIRD " + std::to_string(r));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("JRY"), bytes);
  }

  void WriteForerunners(int records) {
    std::string bytes;
    const char* labels[] = {"COURSE SETTER", "FORERUNNER A", "FORERUNNER B", "FORERUNNER C"};
    for (int r = 1; r <= records; ++r) {
      std::string record(61, ' ');
      const std::string label = labels[(r - 1) % 4];
      record.replace(0, label.size(), label);
      const std::string one = "RUN ONE " + std::to_string(r);
      const std::string two = "RUN TWO " + std::to_string(r);
      record.replace(21, one.size(), one);
      record.replace(42, two.size(), two);
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }

  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    for (const Racer& r : racers) bytes += MakeRecord(r).Bytes();
    testsupport::WriteFileBytes(Path("RCR"), bytes);
  }

  // n racers "RACER k" starting k-th with bib k, cards 100001.., clubs by k % 3.
  static std::vector<Racer> Field(int n) {
    std::vector<Racer> racers;
    const char* clubs[] = {"ABC", "MSA", "ZRH"};
    for (int k = 1; k <= n; ++k) {
      Racer r;
      r.name = "RACER " + std::to_string(k);
      r.card = std::to_string(100000 + k);
      r.start = k;
      r.bib = k;
      r.club = clubs[k % 3];
      racers.push_back(r);
    }
    return racers;
  }

  std::vector<Stored> ReadRacers() const {
    std::vector<Stored> out;
    const std::string bytes = testsupport::ReadFileBytes(Path("RCR"));
    for (size_t at = 0; at + racefile::kRacerRecordLength <= bytes.size();
         at += racefile::kRacerRecordLength) {
      racefile::RacerRecord record;
      record.SetBytes(bytes.substr(at, racefile::kRacerRecordLength));
      out.push_back({common::TrimStr(record.Text(1)), record.Text(5), record.Text(6),
                     record.Text(7), record.Text(13)});
    }
    return out;
  }

  // The CR LF lines of a file, form feeds kept inside the lines.
  std::vector<std::string> Lines(const std::string& extension) const {
    std::vector<std::string> lines;
    const std::string text = Read(extension);
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(text.substr(start, at - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }

  // The first line holding the text, trimmed on the left; "" when none.
  std::string LineWith(const std::string& extension, const std::string& text) const {
    for (const std::string& line : Lines(extension))
      if (line.find(text) != std::string::npos) return common::TrimStr(line);
    return "";
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  std::vector<std::string> viewed;  // RptPath at every viewer shown
};

}  // namespace startlisttest
