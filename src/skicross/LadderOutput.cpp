#include "skicross/LadderOutput.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "session/ShellState.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderSlots.h"
#include "skicross/SXLadder.h"

namespace rf = racefile::rf;

namespace skicross {

bool LadderBuildOk = false;

namespace {

constexpr const char* kOpenSeed = "????";

struct LadderRow {
  std::string name;
  std::string seedText;
  std::string qualRank;
  std::string bib;
  std::string slotCode;
  std::string category;
  std::string nation;
  bool open = false;
};

std::string Res(int n) { return common::GetResString(n); }

// The table code of a ladder size: "02", "04" or "08"; empty for any other size.
std::string TableCodeOf(int size) {
  switch (size) {
    case 8: return "02";
    case 16: return "04";
    case 32: return "08";
    default: return "";
  }
}

// The size in the last two characters of the ladder code, 0 when they are no number.
int CodeSize(const std::string& ladderCode) {
  const std::string code = common::TrimStr(ladderCode);
  int size = 0;
  if (code.size() < 2 || !TryWholeNumber(code.substr(code.size() - 2), size)) return 0;
  return size;
}

// Heat 1..16 and slot 1..4 of a row's slot code ("4_02_3": heat 2 of the quarter-finals,
// so heat 10 in a ladder of 16); false when the code names none.
bool HeatAndSlot(const LadderRow& row, int codeSize, int16_t& heat, int16_t& slot) {
  const std::string code = common::TrimStr(row.slotCode);
  int h = 0;
  int s = 0;
  if (code.size() < 6 || !TryWholeNumber(code.substr(2, 2), h) ||
      !TryWholeNumber(code.substr(5, 1), s))
    return false;
  if (codeSize == 16) h += 8;
  if (codeSize == 8) h += 12;
  if (h < 1 || h > 16 || s < 1 || s > 4) return false;
  heat = static_cast<int16_t>(h);
  slot = static_cast<int16_t>(s);
  return true;
}

// Reads the live racers with a ladder bib into rows; takes the ladder code from the first
// of them with a slot code when the race had none. False when the racer file is empty.
bool ReadLadderRacers(std::vector<LadderRow>& rows, bool codeWasEmpty, bool& codeTaken) {
  const std::string racerPath = racefile::RaceFilePath("RCR");
  const int32_t count = racefile::RacerFileRecordCount(racerPath);
  if (count == 0) return false;
  bool codeDecided = false;
  for (int32_t r = 1; r <= count; ++r) {
    racefile::RacerRecord rec;
    if (!racefile::ReadRacerFileRecord(racerPath, r, rec)) break;
    const std::string name = common::TrimStr(rec.Text(rf::Name));
    if (common::UCase(name) == racefile::kDeletedRacerName) continue;
    if (common::TrimStr(rec.Text(rf::LadderBib)).empty()) continue;
    LadderRow row;
    row.name = name;
    row.seedText = rec.Text(rf::SxQualRank);
    row.qualRank = rec.Text(rf::SxQualRank);
    row.bib = rec.Text(rf::LadderBib);
    row.slotCode = rec.Text(rf::HeatSlot);
    row.category = rec.Text(rf::Category);
    row.nation = common::TrimStr(rec.Text(rf::Nation));
    const std::string club = common::TrimStr(rec.Text(rf::Club));
    if (!club.empty()) row.nation += "/" + club;
    if (codeWasEmpty && !codeDecided && row.slotCode != kLadderFiller) {
      codeDecided = true;
      const std::string code = common::TrimStr(row.slotCode);
      const char first = code.empty() ? ' ' : code[0];
      const std::string size = first == '2' ? "08" : first == '4' ? "16" : first == '8' ? "32" : "";
      if (!size.empty()) {
        racefile::LadderCode = racefile::RaceGender + size;
        racefile::WriteHeaderFile();
        codeTaken = true;
      }
    }
    rows.push_back(row);
  }
  return true;
}

// Open seeds n + 1 to the ladder size, with the slot codes of that size; the size is the
// ladder code's once it is settled, else the one the number of racers gives.
void AddOpenSeeds(std::vector<LadderRow>& rows) {
  const int n = static_cast<int>(rows.size());
  int size = CodeSize(racefile::LadderCode);
  if (TableCodeOf(size).empty()) size = n <= 8 ? 8 : n <= 16 ? 16 : n <= 32 ? 32 : 0;
  const std::string tableCode = TableCodeOf(size);
  for (int k = n + 1; k <= size; ++k) {
    LadderRow row;
    row.seedText = kOpenSeed;
    row.qualRank = kOpenSeed;
    row.slotCode = LadderSlotOfSeed(static_cast<int16_t>(k), tableCode);
    row.open = true;
    rows.push_back(row);
  }
}

// Racer rows get the seed whose slot code is theirs in the ladder code's table.
void SetSeedNumbers(std::vector<LadderRow>& rows, int codeSize) {
  const std::string tableCode = TableCodeOf(codeSize);
  if (tableCode.empty()) return;
  for (LadderRow& row : rows) {
    if (common::TrimStr(row.seedText) == kOpenSeed) continue;
    const std::string own = common::TrimStr(row.slotCode);
    for (int seed = 1; seed <= codeSize; ++seed) {
      if (common::TrimStr(LadderSlotOfSeed(static_cast<int16_t>(seed), tableCode)) == own) {
        row.seedText = common::PadLeft(std::to_string(seed), 4);
        break;
      }
    }
  }
}

// The operator's custom starting heat numbers into lines 11..14; false after the overlap
// message.
bool AskHeatNumbers(std::array<std::string, 15>& lines, int codeSize) {
  if (common::QueryBox(Res(4525), Res(1100), Res(2142)) == 1) return true;
  const std::string code = common::TrimStr(racefile::LadderCode);
  const std::string gender = racefile::RaceGender;
  std::vector<std::pair<int, std::string>> asked;  // line, default
  if (code == gender + "32") asked = {{11, "1"}, {12, "9"}, {13, "13"}, {14, "15"}};
  if (code == gender + "16") asked = {{12, "1"}, {13, "5"}, {14, "7"}};
  if (code == gender + "08") asked = {{13, "1"}, {14, "3"}};
  int round = 0;
  for (const auto& [line, defaultText] : asked) {
    std::string answer;
    common::QueryInput("Please Enter the starting heat number for Round " + std::to_string(++round),
                       defaultText, 4, 3, 0, answer, Res(1100));
    lines[static_cast<size_t>(line)] = common::TrimStr(answer);
  }
  int start[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 4; ++i)
    if (!TryWholeNumber(lines[11 + i], start[i])) start[i] = 0;
  if (!CurrentLadder.CheckHeatNumbering(
          codeSize, static_cast<int16_t>(start[0]), static_cast<int16_t>(start[1]),
          static_cast<int16_t>(start[2]), static_cast<int16_t>(start[3]))) {
    common::QueryBox("Please make sure your Heat numbers will not overlap, Terminating", Res(1102));
    return false;
  }
  return true;
}

void StopForMissingResults(const std::string& path) {
  if (!path.empty()) racefile::DeleteFileQuietly(path);
  LadderBuildOk = false;
  common::ShowMsgNo(121);
}

bool WriteStep(const std::string& path, int16_t h, int16_t s, const LadderFields& fields) {
  return common::TrapErrors("LdrOut", [&] { WriteLadderRecord(path, h, s, fields); });
}

// The records are written into a draft beside the exchange file, which then takes its
// place whole: a failed write leaves the earlier file as it was.
bool PutDraftInPlace(const std::string& draft, const std::string& path) {
  bool placed = false;
  common::TrapErrors("LdrOut", [&] {
    common::WriteWholeFile(path, racefile::ReadWholeFile(draft));
    placed = true;
  });
  racefile::DeleteFileQuietly(draft);
  return placed;
}

using LadderLines = std::array<std::string, 15>;
using LadderWrite = std::function<void(int16_t, int16_t, const LadderFields&)>;

// The exchange file's text lines 1..14: the header's titles and footers, the program and
// the race, then the heat numbers (0 until asked).
LadderLines LadderTextLines() {
  LadderLines lines;
  for (size_t i = 1; i <= 5; ++i) lines[i] = common::TrimStr(racefile::HeaderTitles[i]);
  for (size_t i = 1; i <= 3; ++i) lines[5 + i] = common::TrimStr(racefile::HeaderFooters[i]);
  lines[9] = std::string(common::kProgramTitle) + " " + shell::VersionText;
  lines[10] = racefile::RaceName.substr(0, racefile::RaceName.find('.'));
  for (size_t i = 11; i <= 14; ++i) lines[i] = "0";
  return lines;
}

// The heat numbers and the exchange folder asked, the file's path in path; false when the
// operator stopped or the ladder code cannot name a file.
bool ChooseLadderPath(LadderLines& lines, int codeSize, std::string& path) {
  // The file's name comes from the ladder code: only a gender letter and a known size.
  if (!IsSafeLadderCode(racefile::LadderCode) || !IsSafeLadderCode(racefile::RaceGender + "08")) {
    common::ShowMsgNo(0, Res(9690));
    return false;
  }
  if (!AskHeatNumbers(lines, codeSize)) return false;
  std::string folder = shell::ChooseFolder(Res(2614), "*.Ldr", "Exchange Paths");
  if (common::TrimStr(folder).empty()) {
    common::ShowMsgNo(43);
    return false;
  }
  if (folder.back() != '/' && folder.back() != '\\') folder += "/";
  // A self-test writes into its work folder and leaves the operator's settings alone.
  if (!selftest::SelfTestMode)
    platform::SaveSetting(common::kProgramTitle, "Paths", "Exchange Paths", folder);
  path = common::AddExt(
      folder + racefile::RaceName + "-" + common::UCase(common::TrimStr(racefile::LadderCode)),
      common::UCase(racefile::RaceGender) + "RC");
  return true;
}

// A racer's place in its heat, and for a numbered seed its line in the seed list and its
// qualification rank.
void WriteRowFields(const LadderRow& row, int16_t heat, int16_t slot, const LadderWrite& write) {
  LadderFields f;
  f[1] = row.open ? "??" : row.seedText;
  f[2] = row.bib;
  f[3] = "0";
  f[5] = std::to_string(slot);
  f[7] = row.slotCode;
  write(heat, slot, f);
  int seed = 0;
  const std::string seedText = common::TrimStr(row.seedText);
  if (common::IsNumericText(seedText, false, false) && seedText.find('-') == std::string::npos &&
      TryWholeNumber(seedText, seed)) {
    LadderFields list;
    list[10] = common::TrimStr(row.name);
    list[11] = common::TrimStr(row.nation);
    list[12] = common::TrimStr(row.category);
    write(100, static_cast<int16_t>(seed), list);
    LadderFields rank;
    const std::string qual = common::TrimStr(row.qualRank);
    rank[10] = qual.empty() ? "~" : qual;
    write(250, static_cast<int16_t>(seed), rank);
  }
}

// The operator names the number of competitors when no racer's slot code gave it; false
// on Cancel.
bool AskLadderCode() {
  const int pick = common::QueryBox(Res(4524), Res(1100), "08", "16", "32");
  if (pick < 1 || pick > 3) return false;
  racefile::LadderCode = racefile::RaceGender + (pick == 1 ? "08" : pick == 2 ? "16" : "32");
  racefile::WriteHeaderFile();
  return true;
}

// By slot code, then seed text, both as text.
void SortLadderRows(std::vector<LadderRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const LadderRow& a, const LadderRow& b) {
    if (a.slotCode != b.slotCode) return a.slotCode < b.slotCode;
    return a.seedText < b.seedText;
  });
}

// Every row must name its heat before anything is written, so a stop leaves no file.
bool PlaceRowsInHeats(const std::vector<LadderRow>& rows, int codeSize,
                      std::vector<std::pair<int16_t, int16_t>>& places) {
  places.assign(rows.size(), {0, 0});
  for (size_t r = 0; r < rows.size(); ++r)
    if (!HeatAndSlot(rows[r], codeSize, places[r].first, places[r].second)) return false;
  return true;
}

// The ladder report's racers, placed into the ladder in memory.
void PlaceRowsInMemory(const std::vector<LadderRow>& rows,
                       const std::vector<std::pair<int16_t, int16_t>>& places) {
  common::ProgressGuard progress(0, static_cast<int>(rows.size()), 2615, "None");
  for (size_t r = 0; r < rows.size(); ++r) {
    const LadderRow& row = rows[r];
    const auto [heat, slot] = places[r];
    common::StepProgress();
    CurrentLadder.AddracerNum(heat, slot, row.name, row.bib, "", row.qualRank, row.category,
                              row.nation, 0);
  }
  progress.Unload();
}

// The rows' records and text records 1..14 into the exchange file; false when a write
// failed (the earlier file then stays as it was).
bool WriteLadderFile(const std::vector<LadderRow>& rows,
                     const std::vector<std::pair<int16_t, int16_t>>& places,
                     const LadderLines& lines, const std::string& path) {
  // The exchange file is written fresh: nothing of an earlier ladder stays in it.
  const std::string draft = path + ".new";
  racefile::DeleteFileQuietly(draft);
  // Held while it is written, so that a race opened meanwhile leaves the draft alone.
  std::unique_ptr<common::WriterHold> hold;
  if (!common::TrapErrors("LdrOut", [&] { hold = std::make_unique<common::WriterHold>(draft); }))
    return false;
  bool written = true;
  const auto write = [&](int16_t h, int16_t s, const LadderFields& fields) {
    if (written) written = WriteStep(draft, h, s, fields);
  };

  common::ProgressGuard progress(0, static_cast<int>(rows.size()), 2615, "None");
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto [heat, slot] = places[r];
    common::StepProgress();
    WriteRowFields(rows[r], heat, slot, write);
    if (r + 1 <= 14) {
      LadderFields text;
      text[13] = lines[r + 1];
      write(200, static_cast<int16_t>(r + 1), text);
    }
  }
  for (size_t r = rows.size() + 1; r <= 14; ++r) {
    LadderFields text;
    text[13] = lines[r];
    write(200, static_cast<int16_t>(r), text);
  }
  progress.Unload();
  if (!written) {
    racefile::DeleteFileQuietly(draft);
    return false;
  }
  return PutDraftInPlace(draft, path);
}

}  // namespace

bool IsSafeLadderCode(const std::string& ladderCode) {
  const std::string code = common::UCase(common::TrimStr(ladderCode));
  if (code.size() != 3) return false;
  if (code[0] != 'M' && code[0] != 'F' && code[0] != 'B') return false;
  const std::string size = code.substr(1);
  return size == "08" || size == "16" || size == "32";
}

void LdrOut(bool memoryOnly) {
  LadderBuildOk = true;
  const bool codeWasEmpty = common::TrimStr(racefile::LadderCode).empty();
  if (common::TrimStr(racefile::RaceDiscipline) != "SX") return;
  // A missing header leaves its globals and the screen's fields as they were; writing the
  // header from them would spoil it.
  if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry) != 0) {
    common::ShowMsgNo(8);
    return;
  }

  LadderLines lines = LadderTextLines();

  std::vector<LadderRow> rows;
  bool codeTaken = false;
  bool haveRacers = false;
  common::TrapErrors("LdrOut", [&] {
    rows.clear();
    haveRacers = ReadLadderRacers(rows, codeWasEmpty, codeTaken);
  });
  if (!haveRacers) return;

  if (!codeTaken && codeWasEmpty && !AskLadderCode()) return;
  AddOpenSeeds(rows);
  SortLadderRows(rows);
  const int codeSize = CodeSize(racefile::LadderCode);
  SetSeedNumbers(rows, codeSize);

  std::string path;
  if (!memoryOnly && !ChooseLadderPath(lines, codeSize, path)) return;

  std::vector<std::pair<int16_t, int16_t>> places;
  if (!PlaceRowsInHeats(rows, codeSize, places)) {
    StopForMissingResults(path);
    return;
  }
  if (memoryOnly) {
    PlaceRowsInMemory(rows, places);
    return;
  }
  if (!WriteLadderFile(rows, places, lines, path)) {
    LadderBuildOk = false;
    return;
  }
  common::QueryBox(Res(2613), Res(1101), "", Res(1082));
}

void ResetLadderOutputState() { LadderBuildOk = false; }

}  // namespace skicross
