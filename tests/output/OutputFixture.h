/*
 * Sets up a race named SL1 on disk and in the program's global state, so that the output writers
 * can run on real files. A test describes racers, jury, forerunners and weather through helpers
 * that lay the texts out at fixed columns and write whole files; the writer under test then reads
 * those files, and the test reads back what it left. The race lives in one temporary folder and
 * the folder picker answers with a second one. Global state is reset before it is filled and again
 * after the test, so derived fixtures must call this SetUp first. Write failures come as begin and
 * end pairs, and each begin needs its end.
 */
#pragma once
// A finished race in a temporary folder for the output files: header, jury, forerunner and
// weather files built byte by byte, racers from a table, the result data files as lines,
// an output folder the folder picker answers with, and scripted answers.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/TextHelpers.h"
#include "output/ResultDataFiles.h"
#include "output/XmlResults.h"
#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <sys/resource.h>

namespace outtest {

// The folder of expected files, which ExpectGolden reads and, in update mode, writes.
inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/output/" + name;
}

// One racer as stored; times 0 mean none.
struct Racer {
  std::string name = "RACER";
  std::string card;   // "" gives 100000 + position
  std::string bib;    // "" gives the position
  std::string start;  // "" gives the position
  std::string start2;
  std::string club = "ABC";
  std::string seed = "0025.00";
  std::string category = "U16";
  std::string year2 = "01";
  std::string year4 = "2001";
  std::string nation = "CAN";
  std::string gender = "M";
  float run1 = 0, run2 = 0, total = 0, points = 12.5f;
  std::string status1, status2, gate1, gate2;
  std::string group;
  float factor = 1.0f;
  // MakeRecord tests for a value below zero, so 0 can be stored as an entered time of its own
  // while run1 or run2 holds another.
  float entered1 = -1, entered2 = -1;  // -1: as run1 / run2
  std::string ladderBib, skiCrossRank;
  bool deleted = false;
};

// Position counts from 1 and fills in what the racer leaves empty: at position 3 the card becomes
// 100003, and the bib and both start numbers become 3.
inline racefile::RacerRecord MakeRecord(const Racer& r, int position) {
  racefile::RacerRecord rec;
  // Gives every single-precision field a known value first, -1 for fields 27 to 33 and 0 for the
  // others; the calls below then overwrite the fields they name.
  for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
    if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
      rec.SetSingle(f, f >= 27 && f <= 33 ? -1.0f : 0.0f);
  const std::string n = std::to_string(position);
  // A deleted racer differs in the name alone; the other fields keep their values, so a reader has
  // to go by the name.
  rec.SetText(racefile::rf::Name, r.deleted ? racefile::kDeletedRacerName : r.name);
  // An empty card cannot be stored this way, because empty asks for the default. A test that wants
  // a racer without a usable card passes a text such as "0".
  rec.SetText(racefile::rf::Card, r.card.empty() ? std::to_string(100000 + position) : r.card);
  rec.SetText(racefile::rf::Club, r.club);
  rec.SetText(racefile::rf::SeedPoints, r.seed);
  rec.SetText(racefile::rf::Bib, r.bib.empty() ? n : r.bib);
  rec.SetText(racefile::rf::Run1Start, r.start.empty() ? n : r.start);
  rec.SetText(racefile::rf::Run2Start, r.start2.empty() ? n : r.start2);
  rec.SetText(racefile::rf::Category, r.category);
  rec.SetText(racefile::rf::BirthYear2, r.year2);
  rec.SetSingle(racefile::rf::TotalTime, r.total);
  rec.SetSingle(racefile::rf::RacePoints, r.points);
  rec.SetText(racefile::rf::Run1Status, r.status1);
  rec.SetText(racefile::rf::Run2Status, r.status2);
  rec.SetText(racefile::rf::Run1Gate, r.gate1);
  rec.SetSingle(racefile::rf::Run1Time, r.run1);
  rec.SetSingle(racefile::rf::Run2Time, r.run2);
  // With run1 at 45.1, entered1 at -1 stores 45.1 and entered1 at 0 stores 0.
  rec.SetSingle(racefile::rf::Run1Entered, r.entered1 < 0 ? r.run1 : r.entered1);
  rec.SetSingle(racefile::rf::Run2Entered, r.entered2 < 0 ? r.run2 : r.entered2);
  rec.SetText(racefile::rf::BirthYear, r.year4);
  rec.SetText(racefile::rf::Nation, r.nation);
  rec.SetText(racefile::rf::Gender, r.gender);
  rec.SetText(racefile::rf::Group, r.group);
  rec.SetSingle(racefile::rf::ParaFactor, r.factor);
  rec.SetText(racefile::rf::LadderBib, r.ladderBib);
  rec.SetText(racefile::rf::SxRaceRank, r.skiCrossRank);
  rec.SetText(racefile::rf::Run2Gate, r.gate2);
  rec.SetVersion(racefile::kRacerRecordVersion);
  rec.SetLineEnd();
  return rec;
}

// A jury official's entry: the name column (19 characters) and the number column.
struct Official {
  // Both arguments have defaults, so Official{} gives the blank entry Jury uses for missing
  // officials. In the initialisers the name inside move is the parameter, not the member.
  Official(std::string name = "", std::string number = "")
      : name(std::move(name)), number(std::move(number)) {}
  std::string name;
  std::string number;
};

// The ways a write of an output file fails: a full disk (every write and the close), one
// write refused by the device, and a file the kernel will not let grow (a file size limit,
// which holds for a privileged user too).
struct FailingWrite {
  const char* what;
  // A begin stays in force until its end is called, and the size limit reaches every file the
  // process writes, so the two must enclose just the write under test.
  std::function<void()> begin, end;
};

// The first two entries keep their own copy of the path. The third ignores it, since the limit
// belongs to the process and not to a file.
inline std::vector<FailingWrite> FailingWrites(const std::string& path) {
  // Static because the last entry's begin and end run after this function has returned and share
  // the value. There is one slot, so begins must not be nested: a second one would save the
  // lowered limit.
  static rlimit saved{};
  return {
      {"a full disk", [path] { common::SetWriteFailure(path); },
       [] { common::SetWriteFailure(""); }},
      {"one refused write",
       [path] { common::SetWriteFailure(path, common::WriteFailureScope::OneWrite); },
       [] { common::SetWriteFailure(""); }},
      {"a file size limit",
       [] {
         // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once it is
         // ignored, the write returns an error instead.
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &saved);
         rlimit small = saved;
         // Just the soft limit drops, to 4 bytes. The hard limit stays, so a process without
         // privileges can raise the soft one again.
         small.rlim_cur = 4;
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [] {
         // The limit goes back first, so no write can meet it while the signal has its default
         // action.
         setrlimit(RLIMIT_FSIZE, &saved);
         std::signal(SIGXFSZ, SIG_DFL);
       }},
  };
}

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the settings below, which would otherwise be reset with the rest.
    testsupport::ResetAllState();
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    shell::VersionText = "1.0.0";
    // A fixed time keeps dates and times in the output the same on every run, as a byte-for-byte
    // comparison needs.
    platform::SetClockOverride({2025, 12, 1, 9, 30, 15});
    // The handler reads folderAnswer when it is called, so a test can change the answer after
    // SetUp; clearing it plays a cancelled picker.
    shell::SetFolderPickerHandler([this](const shell::FolderPickerRequest& request) {
      pickerTitles.push_back(request.title);
      return folderAnswer;
    });
    folderAnswer = out.folder();
    Header("NAT", " S", "M", "12-11-2025/MONT-TREMBLANT, QC");
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  std::string File(const std::string& extension) const {
    return testsupport::ReadFileBytes(Path(extension));
  }
  bool Exists(const std::string& extension) const {
    return std::filesystem::exists(Path(extension));
  }

  void Header(const std::string& level, const std::string& discipline, const std::string& gender,
              const std::string& dateLocation) {
    // Changes four fields in a copy of a complete header file. They lie side by side: place at 328
    // to 370, discipline at 371 and 372, gender at 373, level at 374 to 376. Discipline, gender
    // and level must be exactly 2, 1 and 3 characters, or replace would shift every byte behind
    // them.
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    std::string place = dateLocation;
    // Pads or cuts the text to the 43 characters of its field.
    place.resize(43, ' ');
    bytes.replace(325 + 3, 43, place);
    bytes.replace(325 + 46, 2, discipline);
    bytes.replace(325 + 48, 1, gender);
    bytes.replace(325 + 49, 3, level);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    // Loads the global race state from the new file. A test that later assigns RaceLevel or
    // RaceDiscipline changes the globals and leaves the file as it was.
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }

  // Ten jury records: officials 1, 4, ..., 28 with their two values, the codex last.
  void Jury(const std::vector<Official>& officials, const std::vector<std::string>& values,
            const std::string& codex) {
    std::string bytes;
    for (size_t r = 0; r < 10; ++r) {
      // Every record starts as 75 blanks, and each text overwrites as many blanks as it is long,
      // so the length holds while the text fits before the record's end. The ten records make 750
      // bytes without separators.
      std::string rec(75, ' ');
      const Official o = r < officials.size() ? officials[r] : Official{};
      rec.replace(0, o.number.size(), o.number);
      rec.replace(21, o.name.size(), o.name);
      const std::string v1 = 2 * r < values.size() ? values[2 * r] : "";
      std::string v2 = 2 * r + 1 < values.size() ? values[2 * r + 1] : "";
      // The codex takes the tenth record's second value, even if the list supplies a twentieth
      // value.
      if (r == 9) v2 = codex;
      rec.replace(42, v1.size(), v1);
      rec.replace(59, v2.size(), v2);
      bytes += rec;
    }
    testsupport::WriteFileBytes(Path("JRY"), bytes);
    racefile::RaceCodex = codex;
  }

  // Nine forerunner records: pairs (run 1, run 2) of fields 1..18.
  void Forerunners(const std::vector<std::string>& fields) {
    std::string bytes;
    for (size_t r = 0; r < 9; ++r) {
      // Fields left out stay blank. Two names given alone fill the first record at columns 21 and
      // 42, and the other eight records are empty.
      std::string rec(61, ' ');
      const std::string a = 2 * r < fields.size() ? fields[2 * r] : "";
      const std::string b = 2 * r + 1 < fields.size() ? fields[2 * r + 1] : "";
      rec.replace(21, a.size(), a);
      rec.replace(42, b.size(), b);
      bytes += rec;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }

  void Weather(const std::string& weather, const std::string& snow, const std::string& start,
               const std::string& finish) {
    // Three records of 75 characters, the last one blank. The weather text has 41 characters
    // before the snow text at column 56 overwrites it.
    std::string r1(75, ' ');
    r1.replace(0, 8, "WEATHER:");
    r1.replace(15, weather.size(), weather);
    r1.replace(56, snow.size(), snow);
    std::string r2(75, ' ');
    r2.replace(0, 12, "TEMPERATURE:");
    const std::string temperatures = "START: " + start + " FINISH: " + finish;
    r2.replace(15, temperatures.size(), temperatures);
    std::string r3(75, ' ');
    testsupport::WriteFileBytes(Path("WTH"), r1 + r2 + r3);
  }

  // The racer at index 0 becomes record 1, so record numbers in the tests are list index plus one.
  void Racers(const std::vector<Racer>& racers) {
    std::string bytes;
    int k = 0;
    for (const Racer& r : racers) bytes += MakeRecord(r, ++k).Bytes();
    testsupport::WriteFileBytes(Path("RCR"), bytes);
  }

  void Lines(const std::string& extension, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    testsupport::WriteFileBytes(Path(extension), bytes);
  }
  // Drops empty lines at the end, so the size is the number of lines with their text and an empty
  // file gives none. Empty lines in the middle stay.
  std::vector<std::string> ReadLines(const std::string& extension) const {
    std::vector<std::string> lines = common::SplitLines(File(extension));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  // The prompts that hold the text.
  int Count(const std::string& text) const {
    // Counts over the whole test and not since the last step, so tests with several steps compare
    // differences. A prompt holding the text twice counts once.
    int n = 0;
    for (const std::string& p : dialogs.Prompts())
      if (p.find(text) != std::string::npos) ++n;
    return n;
  }

  void ExpectGolden(const std::string& actual, const std::string& name) const {
    const std::string golden = DataFile(name);
    // When the variable is set, even to nothing, the actual output becomes the expected file
    // before the comparison, which then compares the output with itself.
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr) testsupport::WriteFileBytes(golden, actual);
    EXPECT_EQ(actual, testsupport::ReadFileBytes(golden)) << name;
  }

  // Race files and output go to separate folders, so a test can check that the output folder holds
  // its one file or nothing.
  testsupport::TempDir dir, out;
  testsupport::ScriptedDialogs dialogs;
  std::string folderAnswer;
  std::vector<std::string> pickerTitles;
};

}  // namespace outtest
