#pragma once
// A ski cross race SX1 in the temporary folder for the ladder output and results load:
// the header (discipline SX, gender and ladder code), racers with ladder bib, qualification
// rank and slot code, and the folder and file choosers answered by the test.
#include <filesystem>
#include <string>
#include <vector>

#include "SkiCrossFixture.h"
#include "common/FileNumbers.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "session/ShellState.h"
#include "skicross/LadderSlots.h"
#include "support/TempDir.h"

namespace sxtest {

struct LadderRacer {
  std::string name;
  std::string ladderBib;  // field 42
  std::string qualRank;   // field 23
  std::string slotCode;   // field 24
  std::string category = "U18";
  std::string nation = "CAN";
  std::string club;
};

class LadderRaceTest : public SkiCrossTest {
 protected:
  void SetUp() override {
    SkiCrossTest::SetUp();
    racefile::RaceFolder = tmp.folder();
    racefile::RaceName = "SX1";
    racefile::RaceOpen = true;
    shell::VersionText = "9.8.7";
    std::filesystem::create_directories(common::NativePath(Exchange()));
    shell::SetFolderPickerHandler([this](const shell::FolderPickerRequest& request) {
      pickerTitles.push_back(request.title);
      return pickFolder;
    });
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest& request) {
      fileRequests.push_back(request);
      return chosenFile;
    });
    pickFolder = Exchange();
  }

  std::string Path(const std::string& ext) const { return tmp.file("SX1." + ext); }
  std::string Exchange() const { return tmp.file("exchange/"); }

  // The header of a ski cross race: gender in column 49, ladder code in record 10.
  void Header(const std::string& gender, const std::string& ladderCode,
              const std::string& discipline = "SX") {
    std::string bytes =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    bytes.replace(325 + 46, 2, discipline);
    bytes.replace(325 + 48, 1, gender);
    bytes.replace(585, 65, std::string(65, ' '));
    bytes.replace(585, ladderCode.size(), ladderCode);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  // The ladder code in the header file as stored (record 10, trimmed).
  std::string StoredLadderCode() const {
    const std::string bytes = testsupport::ReadFileBytes(Path("HDR"));
    return common::TrimStr(bytes.substr(585, 65));
  }

  void WriteRacers(const std::vector<LadderRacer>& racers) {
    std::string bytes;
    for (const LadderRacer& r : racers) {
      racefile::RacerRecord rec;
      for (int f = 1; f <= racefile::kRacerFieldCount; ++f)
        if (racefile::RacerFieldLayouts[f].kind == racefile::RacerFieldKind::Single)
          rec.SetSingle(f, 0.0f);
      rec.SetText(1, r.name);
      rec.SetText(3, r.club);
      rec.SetText(8, r.category);
      rec.SetText(20, r.nation);
      rec.SetText(23, r.qualRank);
      rec.SetText(24, r.slotCode);
      rec.SetText(42, r.ladderBib);
      rec.SetVersion(racefile::kRacerRecordVersion);
      rec.SetLineEnd();
      bytes += rec.Bytes();
    }
    testsupport::WriteFileBytes(Path("RCR"), bytes);
  }
  // Racers ranked 1..count with the slot codes of the ladder code's table (the filler
  // beyond its size), ladder bibs seed + 20.
  static std::vector<LadderRacer> Ranked(int count, const std::string& ladderCode) {
    std::vector<std::string> slots;
    skicross::FillLadderSlotTable(slots, static_cast<int16_t>(count), ladderCode);
    std::vector<LadderRacer> racers;
    for (int seed = 1; seed <= count; ++seed) {
      LadderRacer r;
      r.name = "RACER " + std::to_string(seed);
      r.ladderBib = std::to_string(seed + 20);
      r.qualRank = std::to_string(seed);
      r.slotCode = slots[static_cast<size_t>(seed)];
      racers.push_back(r);
    }
    return racers;
  }
  racefile::RacerRecord Record(int recNo) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), recNo, record));
    return record;
  }

  std::string pickFolder;
  std::string chosenFile;
  std::vector<std::string> pickerTitles;
  std::vector<shell::FileDialogRequest> fileRequests;
};

}  // namespace sxtest
